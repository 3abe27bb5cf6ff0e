#include "Classes/toolkit/support/download/DraftFile.h"

#include <unistd.h>

#include <utility>

#include "Classes/Prelude.h"

namespace QBSupports {

DraftFile::DraftFile(std::string target)
    : target_(std::move(target)),
      path_(engine::draftPathFor(target_)),
      file_(std::fopen(path_.c_str(), "wb")) {}

DraftFile::~DraftFile() {
    if (file_) std::fclose(file_);
    std::remove(path_.c_str());
}

// On the disk before it takes the target's place, so that a power cut after the rename cannot leave an
// empty or partial file under the target's name.
bool DraftFile::publish() {
    const bool synced = std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
    return std::fclose(std::exchange(file_, nullptr)) == 0 && synced &&
           std::rename(path_.c_str(), target_.c_str()) == 0;
}

}  // namespace QBSupports
