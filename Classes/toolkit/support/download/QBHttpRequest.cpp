#include "Classes/toolkit/support/download/QBHttpRequest.h"

#include <curl/curl.h>
#include <strings.h>

#include <charconv>

#include "Classes/toolkit/support/download/QBUrlEncoding.h"

namespace QBSupports {
namespace {

constexpr long kMostRedirects = 30;
// The web alone: the library would also read local files, and a redirect could send it there.
constexpr const char* kRemoteProtocols = "http,https";
// The answers that bring what was asked for. Any other is an error page, a redirect that led nowhere, or
// word that there is nothing new.
constexpr long kFirstSuccessStatus = 200;
constexpr long kLastSuccessStatus = 299;

// Every progress report is numbered, in the order they begin, so that a thread can tell its own.
std::atomic<std::uint64_t> lastReport = 0;
thread_local std::uint64_t ownReport = 0;

}  // namespace

QBHttpRequest* QBHttpRequest::requestWithURL(std::string url, QBHttpRequestDelegate* delegate) {
    auto* request = make<QBHttpRequest>();
    request->initWithURL(std::move(url), delegate);
    return request;
}

bool QBHttpRequest::initWithURL(std::string url, QBHttpRequestDelegate* newDelegate) {
    requestURL = std::move(url);
    delegate = newDelegate;  // no worker can know this request yet
    return true;
}

std::string QBHttpRequest::localNetworkFile(std::string_view url) {
    const std::filesystem::path file = url.substr(std::min(url.size(), preFixLocalURL.size()));
    const bool escapes = file.is_absolute() || std::find(file.begin(), file.end(), "..") != file.end();
    return escapes || url.find('\0') != std::string_view::npos ? "" : file.string();
}

QBHttpRequestDelegate* QBHttpRequest::getDelegate() const {
    const std::lock_guard lock{requestMutex};
    return delegate;
}

void QBHttpRequest::setDelegate(QBHttpRequestDelegate* newDelegate) {
    std::unique_lock lock{requestMutex};
    delegate = newDelegate;
    awaitReportsUnderWay(lock);
}

void QBHttpRequest::putPostField(std::string_view name, const std::string& value) {
    postData += fmt::format("{}{}={}", postData.empty() ? "" : "&", name, QBUrlEncoding::encoding(value));
}

void QBHttpRequest::sendRequest() {
    const std::lock_guard lock{requestMutex};
    if (threadId != 0) return;
    responseData.clear();
    if (isLocalNetworkUrl(requestURL)) return readFromPackage();
    if (!delegate) return;

    const auto transfer = std::make_shared<Transfer>(*this);
    threadId = startWorker(
        [this, transfer](WorkerId worker) {
            transfer->worker = worker;
            threadExcute(*transfer);
        },
        [this] { cancelRequest(); });
    if (threadId == 0) report(false, 0);
}

/// Taken on the caller's thread, so that the caller may change the request while a worker runs.
QBHttpRequest::Transfer::Transfer(QBHttpRequest& request)
    : request(&request),
      url(request.requestURL),
      postData(request.isPostMethod ? request.postData : ""),
      savePath(request.fileSavePath),
      saveTo(savePath.empty() ? engine::FileInFolder{} : engine::folderOf(savePath)),
      timeout(request.getTimeout()),
      connectTimeout(request.getConnectTimeout()) {}

void QBHttpRequest::cancelRequest() {
    std::unique_lock lock{requestMutex};
    threadId = 0;
    awaitReportsUnderWay(lock);
}

void QBHttpRequest::awaitReportsUnderWay(std::unique_lock<CountingMutex>& lock) {
    // A report begins under the request's mutex, so those begun before the change have these numbers.
    const std::uint64_t newest = lastReport;
    // Released first, wholly: a report under way may take it before it ends, to cancel itself for one,
    // while the caller may be inside a start or an outcome, which hold it.
    lock.unlock();
    const int outerHolds = requestMutex.unlockAll();
    {
        std::unique_lock reports{reportMutex};
        reportEnded.wait(reports, [&] {
            return std::ranges::all_of(reportsUnderWay, [newest](std::uint64_t report) {
                return report == ownReport || report > newest;
            });
        });
    }
    requestMutex.relock(outerHolds);
}

void QBHttpRequest::readFromPackage() {
    responseData = readFile(package().path(localNetworkFile(requestURL))).value_or("");
    report(!responseData.empty(), 0);
}

void QBHttpRequest::threadExcute(Transfer& transfer) {
    {
        const std::lock_guard lock{requestMutex};
        if (!isCurrent(transfer)) return;
        if (delegate) delegate->requestDidStarted(this);
    }
    if (!transfer.savePath.empty()) transfer.saveFile.emplace(transfer.saveTo.folder, transfer.saveTo.name);
    bool succeeded = (!transfer.saveFile || transfer.saveFile->isOpen()) && perform(transfer);

    // Under the mutex, so that a request that was cancelled in time never replaces the file.
    const std::lock_guard lock{requestMutex};
    if (transfer.saveFile) succeeded = succeeded && isCurrent(transfer) && transfer.saveFile->place();
    transfer.saveFile.reset();
    if (isCurrent(transfer)) report(succeeded, transfer.worker);
}

void QBHttpRequest::report(bool succeeded, WorkerId worker) {
    if (delegate) succeeded ? delegate->requestDidFinished(this) : delegate->requestDidFailed(this);
    // A delegate that cancelled let go of the mutex while it waited, and the request may have been sent
    // again meanwhile: that worker goes on.
    threadId.compare_exchange_strong(worker, 0);
}

bool QBHttpRequest::perform(Transfer& transfer) {
    if (const std::lock_guard lock{m_mutexSync}; curl_global_init(CURL_GLOBAL_ALL) != CURLE_OK) return false;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    CURL* curl = handle.get();
    if (!curl) return false;

    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(transfer.timeout));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(transfer.connectTimeout));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kRemoteProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kRemoteProtocols);
    curl_easy_setopt(curl, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, transfer.saveFile ? write_data_file : write_data_memory);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, header_line);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    if (!transfer.postData.empty()) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, transfer.postData.c_str());
    if (curl_easy_perform(curl) != CURLE_OK) return false;

    // An error page in memory is a body like any other, but only a success that brings a body may take the
    // place of a file: "no content" or "not modified" would leave it empty.
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    const bool success = status >= kFirstSuccessStatus && status <= kLastSuccessStatus;
    if (transfer.saveFile && (!success || transfer.received == 0)) return false;
    // libcurl notices a body cut short only when it can count to the length announced.
    const bool counted = transfer.announcedLength && !transfer.lengthIgnored;
    return !counted || transfer.received >= *transfer.announcedLength;
}

// Taking less than was offered, or answering progress with 1, makes libcurl give up the transfer.

std::size_t QBHttpRequest::write_data_memory(char* data, std::size_t size, std::size_t count,
                                             void* transfer) {
    auto& job = *static_cast<Transfer*>(transfer);
    auto& self = *job.request;
    const std::lock_guard lock{self.requestMutex};
    if (!self.isCurrent(job)) return 0;
    self.responseData.append(data, size * count);
    job.received += size * count;
    return size * count;
}

std::size_t QBHttpRequest::write_data_file(char* data, std::size_t size, std::size_t count, void* transfer) {
    auto& job = *static_cast<Transfer*>(transfer);
    const std::size_t bytes = size * count;
    const std::size_t written = job.request->isCurrent(job) && job.saveFile->write({data, bytes}) ? bytes : 0;
    job.received += written;
    return written;
}

std::size_t QBHttpRequest::header_line(char* data, std::size_t size, std::size_t count, void* transfer) {
    auto& job = *static_cast<Transfer*>(transfer);
    const std::string_view line{data, size * count};
    const auto valueOf = [line](std::string_view name) -> std::optional<std::string_view> {
        if (line.size() < name.size() || strncasecmp(line.data(), name.data(), name.size()) != 0) return {};
        const std::string_view value = line.substr(name.size());
        return value.substr(std::min(value.find_first_not_of(" \t"), value.size()));
    };
    if (line.starts_with("HTTP/")) {
        // A redirect, or a "continue" before the answer: each answer is counted afresh.
        job.announcedLength.reset();
        job.lengthIgnored = false;
        job.received = 0;
    } else if (const auto digits = valueOf("content-length:")) {
        std::uint64_t length = 0;
        const auto [end, error] = std::from_chars(digits->data(), digits->data() + digits->size(), length);
        // A length too large to count is longer than any body that can come.
        if (error == std::errc::result_out_of_range) length = std::numeric_limits<std::uint64_t>::max();
        if (error != std::errc::invalid_argument) job.announcedLength = length;
    } else if (valueOf("transfer-encoding:")) {
        job.lengthIgnored = true;  // the body comes in pieces that say their own lengths
    }
    return size * count;
}

int QBHttpRequest::progress(void* transfer, std::int64_t downloadTotal, std::int64_t downloadNow,
                            std::int64_t uploadTotal, std::int64_t uploadNow) {
    auto& job = *static_cast<Transfer*>(transfer);
    auto& self = *job.request;
    const std::uint64_t outer = ownReport;
    QBHttpRequestDelegate* told = nullptr;
    {
        const std::lock_guard lock{self.requestMutex};
        if (!self.isCurrent(job)) return 1;
        told = self.delegate;
        if (!told) return 0;
        const std::lock_guard reports{self.reportMutex};
        self.reportsUnderWay.push_back(ownReport = ++lastReport);
    }
    const auto [done, total] =
        downloadTotal != 0 ? std::pair{downloadNow, downloadTotal} : std::pair{uploadNow, uploadTotal};
    if (total != 0) self.setCurrentProgress(static_cast<double>(done) / static_cast<double>(total));
    // Without the request's mutex, so that the frame thread may use the request while the delegate waits
    // here for a lock of its own. Only a cancel or a new delegate waits for the report to end.
    told->progressDidChanged(&self);

    const std::lock_guard reports{self.reportMutex};
    std::erase(self.reportsUnderWay, ownReport);
    ownReport = outer;
    self.reportEnded.notify_all();
    return 0;
}

}  // namespace QBSupports
