#include "Classes/toolkit/support/download/QBUrlEncoding.h"

#include <curl/curl.h>

namespace QBSupports {
namespace {

std::string takeFromCurl(char* result) {
    std::string text = result ? result : "";
    curl_free(result);
    return text;
}

}  // namespace

std::string QBUrlEncoding::encoding(const std::string& text) {
    return takeFromCurl(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
}

std::string QBUrlEncoding::decoding(const std::string& text) {
    return takeFromCurl(curl_easy_unescape(nullptr, text.c_str(), static_cast<int>(text.size()), nullptr));
}

}  // namespace QBSupports
