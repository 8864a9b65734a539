#include "update/check_for_update.h"

#include <fstream>
#include <optional>
#include <system_error>
#include <thread>

#include "platform/download.h"
#include "platform/file_moves.h"
#include "platform/files.h"
#include "platform/os_name.h"
#include "platform/sleep.h"
#include "update/package_download.h"
#include "update/package_signature.h"
#include "update/update_files.h"
#include "update/update_ready.h"
#include "update/update_reply.h"

namespace {

constexpr size_t kBufferSize = 260;
constexpr size_t kMaxReplyLine = 4096;

// Keeps the first line of a reply with status 200.
class FirstLine : public DownloadReceiver {
 public:
  bool Head(const DownloadHead& head) override {
    status_ = head.status;
    ok_ = head.status == 200;
    return ok_;
  }
  bool Piece(std::string_view bytes) override {
    size_t end = bytes.find('\n');
    line_.append(bytes.substr(0, end));
    ended_ = end != std::string_view::npos;
    return !ended_ && line_.size() < kMaxReplyLine;
  }

  // The line, when the reply was a 200 answer whose first line arrived whole.
  bool Take(bool transferOk, std::string& line) const {
    if (!ok_ || !(ended_ || transferOk) || line_.size() >= kMaxReplyLine) return false;
    line = line_;
    return true;
  }
  // The server could not answer (yet): no answer, a broken one, or a server error.
  bool Unanswered(bool transferOk) const { return status_ == 0 || status_ >= 500 || (ok_ && !transferOk && !ended_); }

 private:
  int status_ = 0;
  bool ok_ = false;
  bool ended_ = false;
  std::string line_;
};

std::string ReadSetting(const IniFile& config, const char* section, const char* key, const char* fallback) {
  std::string value;
  config.ReadString(section, key, value, kBufferSize);
  return value.empty() ? fallback : value;
}

// The first line of the check's reply, asking again after each pause while the server could not answer.
bool AskForVersion(const UpdateCheck& check, std::string& line) {
  for (size_t attempt = 0;; ++attempt) {
    FirstLine reply;
    bool transferOk = Download(CheckRequest(check), 0, reply);
    if (reply.Take(transferOk, line)) return true;
    if (!reply.Unanswered(transferOk) || attempt == check.retryPausesMs.size()) return false;
    SleepMs(check.retryPausesMs[attempt]);
  }
}

bool Readable(const std::string& path) { return std::ifstream(NativePath(path), std::ios::binary).is_open(); }

// Without a publisher's key every package counts. With one, the package counts once its signature,
// fetched from beside it unless kept from an earlier start, verifies; one that does not is deleted with
// its signature, so the next start downloads both again.
bool SignatureAccepted(const UpdateCheck& check, const std::string& packageAddress, const std::string& zip) {
  if (!check.publisherKey) return true;
  std::string signature = SignaturePath(zip);
  if (!Readable(signature)) {
    FirstLine reply;
    std::string line;
    if (reply.Take(Download(SignaturePath(packageAddress), 0, reply), line))
      ReplaceFileAtomically(signature, line);
  }
  if (PackageSignatureValid(zip, *check.publisherKey)) return true;
  RemoveFile(zip);
  RemoveFile(signature);
  return false;
}

}  // namespace

UpdateCheck ReadUpdateCheck(const IniFile& config, const std::string& currentVersion,
                            const std::string& updateFolder) {
  UpdateCheck check;
  check.checkAddress = ReadSetting(config, "download", "url", DEFAULT_CHECK_ADDRESS);
  check.province = ReadSetting(config, "province", "province", "beijing");
  check.osName = GetOsName();
  check.currentVersion = currentVersion;
  check.updateFolder = updateFolder;
  check.publisherKey = ReadPublisherKey(config.InstallFolder());
  return check;
}

std::string CheckRequest(const UpdateCheck& check) {
  return check.checkAddress + "?os=" + check.osName + "&ver=" + check.currentVersion + "&prov=" + check.province;
}

bool CheckForUpdatePass(const UpdateCheck& check) {
  std::string line;
  if (!AskForVersion(check, line)) return false;
  std::optional<UpdateOffer> offer = ReadUpdateOffer(line, check.currentVersion);
  if (!offer) return false;

  if (!ReplaceFileAtomically(VersionMarkerPath(check.updateFolder), offer->version)) return false;
  std::string tmp = PackageTmpPath(check.updateFolder, offer->version);
  std::string zip = PackageZipPath(check.updateFolder, offer->version);
  bool complete = Readable(zip) || (DownloadPackage(offer->packageAddress, tmp) && RenameFile(tmp, zip, true));
  return complete && SignatureAccepted(check, offer->packageAddress, zip);
}

void CheckForUpdate(const IniFile& config, const std::string& currentVersion, const std::string& updateFolder,
                    UpdateReadyRelay& relay) {
  if (CheckForUpdatePass(ReadUpdateCheck(config, currentVersion, updateFolder))) relay.Send();
}

bool StartUpdateThread(const IniFile& config, const std::string& currentVersion, const std::string& updateFolder,
                       std::shared_ptr<UpdateReadyRelay> relay) {
  try {
    std::thread([=] { CheckForUpdate(config, currentVersion, updateFolder, *relay); }).detach();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}
