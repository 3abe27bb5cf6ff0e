// A download on its way to a file. It is written beside the target under a name of its own, so the
// target only ever holds a whole transfer, and two transfers never share a file.
#pragma once

#include <cstdio>
#include <string>

namespace QBSupports {

class DraftFile {
public:
    explicit DraftFile(std::string target);
    /// Removes the draft, unless it was published.
    ~DraftFile();
    DraftFile(const DraftFile&) = delete;
    DraftFile& operator=(const DraftFile&) = delete;

    bool isOpen() const { return file_; }
    std::size_t write(const char* data, std::size_t bytes) { return std::fwrite(data, 1, bytes, file_); }
    /// Closes the draft, once it is on the disk, and puts it in the target's place.
    bool publish();

private:
    std::string target_;
    std::string path_;
    std::FILE* file_;
};

}  // namespace QBSupports
