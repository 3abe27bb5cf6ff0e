// Fetches one URL and tells a delegate how it went: a remote one on a worker thread, into memory or
// a file; a "bundle://" one from the package, at once.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

#include "Classes/toolkit/support/download/CountingMutex.h"
#include "Classes/toolkit/support/download/QBThread.h"
#include "engine/storage/DataFolder.h"

namespace QBSupports {

class QBHttpRequest;

/// For a remote URL these come on the worker: the start and the outcome with the request's mutex held,
/// progress without it. Whoever holds a lock that a delegate takes in these must not cancel the request
/// nor change its delegate meanwhile, since those wait for a report under way.
class QBHttpRequestDelegate {
public:
    virtual void requestDidFailed(QBHttpRequest* request) = 0;
    virtual void requestDidFinished(QBHttpRequest* request) = 0;
    virtual void requestDidStarted(QBHttpRequest*) {}
    virtual void progressDidChanged(QBHttpRequest*) {}

protected:
    ~QBHttpRequestDelegate() = default;
};

class QBHttpRequest : public QBThread {
public:
    static constexpr std::string_view preFixLocalURL = "bundle://";

    static QBHttpRequest* requestWithURL(std::string url, QBHttpRequestDelegate* delegate);
    bool initWithURL(std::string url, QBHttpRequestDelegate* delegate);

    static bool isLocalNetworkUrl(std::string_view url) { return url.starts_with(preFixLocalURL); }
    /// The package file that a "bundle://" URL names; empty when the path would leave the package.
    static std::string localNetworkFile(std::string_view url);

    /// Does nothing while a worker runs. A remote URL also needs a delegate. A transfer into a file
    /// fails, leaving the file as it was, unless a success (2xx) came with its whole body, and not an
    /// empty one.
    void sendRequest();
    /// Once this returns, the transfer reports nothing more and leaves the save file as it was. A report
    /// under way on another thread is waited for; one may cancel from inside its own report. While it
    /// waits, the caller holds none of the request's mutex, even from inside a start or an outcome, so
    /// that the report under way may use the request; other threads may use it meanwhile too.
    void cancelRequest();

    /// Adds `name=value` to the post data. It does not make the request a post.
    void putPostField(std::string_view name, const std::string& value);
    /// The body, when there is no save path. An HTTP error page is a body like any other.
    std::string& getResponseData() { return responseData; }

    bool getIsPostMethod() const { return isPostMethod; }
    void setIsPostMethod(bool post) { isPostMethod = post; }
    double getCurrentProgress() const { return currentProgress; }
    void setCurrentProgress(double fraction) { currentProgress = fraction; }
    /// Seconds for the whole transfer; 0 for no limit.
    unsigned getTimeout() const { return timeout; }
    void setTimeout(unsigned seconds) { timeout = seconds; }
    unsigned getConnectTimeout() const { return connectTimeout; }
    void setConnectTimeout(unsigned seconds) { connectTimeout = seconds; }
    std::string getRequestURL() const { return requestURL; }
    void setRequestURL(std::string url) { requestURL = std::move(url); }
    std::string getPostData() const { return postData; }
    void setPostData(std::string data) { postData = std::move(data); }
    std::string getFileSavePath() const { return fileSavePath; }
    void setFileSavePath(std::string path) { fileSavePath = std::move(path); }
    QBHttpRequestDelegate* getDelegate() const;
    /// Once this returns, the old delegate hears no more: it waits as `cancelRequest` does.
    void setDelegate(QBHttpRequestDelegate* newDelegate);

    /// The owner's to use; it is echoed to the owner's own delegates.
    int tag = 0;

private:
    /// What one worker sends and where it writes. A cancelled worker may still be on its way out while
    /// the next one starts, so each has its own.
    struct Transfer {
        explicit Transfer(QBHttpRequest& request);

        QBHttpRequest* request;
        std::string url;
        std::string postData;  // empty for a plain request
        std::string savePath;
        /// Where it goes, found on the frame thread, which alone may ask which folder this copy holds.
        engine::FileInFolder saveTo;
        unsigned timeout;
        unsigned connectTimeout;
        WorkerId worker = 0;
        /// Beside the file to save, which only ever holds a whole transfer, and never another's.
        std::optional<engine::Draft> saveFile;
        // The body of the answer under way, as it was announced and as it came.
        std::optional<std::uint64_t> announcedLength;
        bool lengthIgnored = false;
        std::uint64_t received = 0;
    };

    void readFromPackage();
    void threadExcute(Transfer& transfer);
    bool perform(Transfer& transfer);
    /// Made by `worker`, 0 when none runs: it runs no more once the report is made.
    void report(bool succeeded, WorkerId worker);
    /// A worker that has been cancelled, or replaced by a newer one, says and writes nothing more.
    bool isCurrent(const Transfer& transfer) const { return threadId == transfer.worker; }

    static std::size_t write_data_memory(char* data, std::size_t size, std::size_t count, void* transfer);
    static std::size_t write_data_file(char* data, std::size_t size, std::size_t count, void* transfer);
    static std::size_t header_line(char* data, std::size_t size, std::size_t count, void* transfer);
    static int progress(void* transfer, std::int64_t downloadTotal, std::int64_t downloadNow,
                        std::int64_t uploadTotal, std::int64_t uploadNow);

    static inline std::mutex m_mutexSync;  // libcurl's global set-up is not safe on two threads at once

    /// Called with `lock` on the request's mutex, just after a change that every later report sees. Lets
    /// go of it, and of every outer hold of the caller's, which it takes back after, then waits for the
    /// progress reports begun before, except the caller's own.
    void awaitReportsUnderWay(std::unique_lock<CountingMutex>& lock);

    // Recursive, so that a delegate may cancel from inside a report.
    mutable CountingMutex requestMutex;
    /// The progress reports being made, by number. They are begun under requestMutex and ended under
    /// reportMutex alone, so that a report may take the request's mutex while someone waits for it.
    std::mutex reportMutex;
    std::condition_variable reportEnded;
    std::vector<std::uint64_t> reportsUnderWay;
    QBHttpRequestDelegate* delegate = nullptr;
    /// The worker that may report; 0 while none runs, and once the request is cancelled.
    std::atomic<WorkerId> threadId = 0;
    std::atomic<double> currentProgress = 0;

    std::string responseData;
    bool isPostMethod = false;
    unsigned timeout = 0;
    unsigned connectTimeout = 0;
    std::string requestURL;
    std::string postData;
    std::string fileSavePath;
};

}  // namespace QBSupports
