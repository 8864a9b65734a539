/*
 * Downloads a package into its .tmp file and resumes from the bytes already there. DownloadPackage
 * opens a PackageWriter, passes its size to Download as the starting offset, and then judges the
 * result from what the writer recorded. Head must run before Piece, because it settles through
 * DecideBody whether the body is taken and whether the file is emptied first.
 */
#include "update/package_download.h"

#include <cstdio>

#include "platform/download.h"
#include "platform/files.h"
#include "update/resume_rules.h"

namespace {

// Writes the answer's body into the .tmp file as the resume rules decide.
class PackageWriter : public DownloadReceiver {
 public:
  explicit PackageWriter(const std::string& tmpPath) : path_(NativePath(tmpPath)) {
    // Append mode creates a missing file and keeps existing bytes. The explicit seek makes ftell
    // report the end; if it fails, size_ stays -1 and Opened is false.
    file_ = std::fopen(path_.c_str(), "ab");
    if (file_ && std::fseek(file_, 0, SEEK_END) == 0) size_ = std::ftell(file_);
  }
  ~PackageWriter() override {
    if (file_) std::fclose(file_);
  }

  bool Opened() const { return file_ && size_ >= 0; }
  long long Size() const { return size_; }
  BodyAction Action() const { return action_; }
  long long ExpectedSize() const { return expected_; }

  bool Head(const DownloadHead& head) override {
    action_ = DecideBody(head, size_);
    expected_ = ExpectedPackageSize(head, action_);
    // Both actions empty the file, but only Restart accepts the body, since a 416 body is not
    // package data.
    if (action_ == BodyAction::Restart || action_ == BodyAction::StartAgain) {
      file_ = std::freopen(path_.c_str(), "wb", file_);
      size_ = 0;
      return file_ != nullptr && action_ == BodyAction::Restart;
    }
    return action_ == BodyAction::Append;
  }

  bool Piece(std::string_view bytes) override {
    size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file_);
    size_ += static_cast<long long>(written);
    // Flushing each piece brings a buffered write error to light here, while the transfer can
    // still be stopped.
    return written == bytes.size() && std::fflush(file_) == 0;
  }

 private:
  std::string path_;
  std::FILE* file_ = nullptr;
  long long size_ = -1;
  BodyAction action_ = BodyAction::Refuse;
  long long expected_ = -1;
};

}  // namespace

bool DownloadPackage(const std::string& url, const std::string& tmpPath) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    PackageWriter writer(tmpPath);
    if (!writer.Opened()) return false;
    bool transferOk = Download(url, writer.Size(), writer);
    // Tested before transferOk, because Head turns the body down in this case although the file is
    // whole.
    if (writer.Action() == BodyAction::AlreadyComplete) return true;
    // The .tmp file held more than the package has now; it was emptied and the download starts over once.
    if (writer.Action() == BodyAction::StartAgain) continue;
    return PackageComplete(transferOk, writer.ExpectedSize(), writer.Size());
  }
  return false;
}
