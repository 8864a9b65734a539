#pragma once
// A criteria skeleton read from a model answer: the values the rules compare, in the forms they compare
// them, each check with 1 point and all_score their sum, so that the model answer scores full marks with
// its own draft. The author deletes what the question does not ask and sets the points. Texts in the ANSI
// code page (GBK), as criteria files are written.
#include <string>

class WordSession;
class ExcelSession;

std::string DraftWordCriteria(WordSession& word, const std::string& documentPath);
std::string DraftExcelCriteria(ExcelSession& excel, const std::string& workbookPath);
