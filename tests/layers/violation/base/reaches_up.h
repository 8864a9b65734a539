#pragma once
// A base header that includes the application: the layer check must name this line.
#include "app/exam_host_app.h"
