#pragma once
// The shell links of tests/fixtures/lnk and the targets both platforms must read from them.
#include <string>

struct LinkCase {
  const char* file;
  std::string target;  // GBK bytes, as the shell link object reports them
};

inline const LinkCase kLinkFixtures[] = {
    {"notepad.lnk", "C:\\windows\\system32\\notepad.exe"},
    {"work-folder.lnk", "C:\\WORK"},
    {"args.lnk", "C:\\WORK\\a.txt"},
    {"missing.lnk", "C:\\nowhere\\ghost.txt"},
    {"gbk-report.lnk", "C:\\\xBF\xBC\xC9\xFA\xCE\xC4\xBC\xFE\xBC\xD0\\\xB1\xA8\xB8\xE6.txt"},
    {"gbk-missing.lnk",
     "C:\\\xBF\xBC\xC9\xFA\xCE\xC4\xBC\xFE\xBC\xD0\\\xB2\xBB\xB4\xE6\xD4\xDA\\\xCB\xB5\xC3\xF7.doc"},
};
