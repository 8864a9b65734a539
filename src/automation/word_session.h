#pragma once
// The Word operations the scorers use, shaped like Word's object model and expanded from its member lists
// (word_members.h): the application (WordSession) gives its documents and its selection; the selection
// gives the tables and paragraphs of the document; tables give rows, cells and borders; ranges give text,
// fonts, paragraph formats and inline shapes. Texts are in the ANSI code page (GBK). Collections count
// from 1.
//
// Every failing call, an index Word would reject included, raises AutomationError. A child object is owned
// by its caller and stays valid as long as the session lives; callers release children before the
// session. Destroying the session ends the Word instance without saving anything, on every path, errors
// included; the destructor itself never throws.
#include <memory>
#include <string>

#include "automation/automation_error.h"
#include "automation/office_members.h"
#include "automation/word_members.h"

WORD_OBJECTS(OFFICE_FORWARD)
WORD_OBJECTS(OFFICE_INTERFACE)

// One running Word instance. Destroying it ends the instance without saving.
class WordSession : public WordApplication {};
