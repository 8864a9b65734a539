#pragma once
// A Windows scorer header that includes the Word scorer beside it: the layer check must name this line.
#include "scorers/word/word_criteria.h"
#include "scorers/scorer_entry.h"
