#include "Classes/toolkit/support/download/DraftFile.h"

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

bool DraftFile::publish() {
    return std::fclose(std::exchange(file_, nullptr)) == 0 &&
           std::rename(path_.c_str(), target_.c_str()) == 0;
}

}  // namespace QBSupports
