#include "Classes/toolkit/support/download/DraftFile.h"

#include <unistd.h>

#include <atomic>
#include <utility>

#include <fmt/core.h>

namespace QBSupports {
namespace {

std::atomic<unsigned> draftCount = 0;

}  // namespace

DraftFile::DraftFile(std::string target)
    : target_(std::move(target)),
      path_(fmt::format("{}.{}-{}.part", target_, getpid(), ++draftCount)),
      file_(std::fopen(path_.c_str(), "wb")) {}

DraftFile::~DraftFile() {
    if (file_) std::fclose(file_);
    std::remove(path_.c_str());
}

bool DraftFile::publish() {
    return std::fclose(std::exchange(file_, nullptr)) == 0 &&
           std::rename(path_.c_str(), target_.c_str()) == 0;
}

}  // namespace QBSupports
