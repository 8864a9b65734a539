// Holds the exam host's instance channel for the folder it lies in, as a running examhost.exe does, for
// the installer's tests: writes "held" beside itself once it holds it and lets it go, ending, when a file
// "release" appears there. Exit status 1 when the channel was held already.
#include <windows.h>

#include <fstream>

#include "base/texts.h"
#include "platform/files.h"
#include "platform/instance_channel.h"

int main() {
  int channel = ClaimInstanceChannel(AnsiText(APP_TITLE));
  if (channel < 0) return 1;
  std::string folder = GetInstallFolder();
  std::ofstream(folder + "\\held") << "held\n";
  while (!PathExists(folder + "\\release")) Sleep(50);
  CloseInstanceChannel(channel);
  return 0;
}
