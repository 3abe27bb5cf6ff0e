// Downloads URLs into files: one request for a URL, however many wait for it, and each of them
// told once. The web sprite is its customer.
#pragma once

#include <map>
#include <mutex>

#include "Classes/toolkit/support/download/QBHttpRequest.h"

namespace QBSupports {

/// These normally come on a worker thread, with locks held: do not call the manager or a request
/// from them, and do not touch the scene graph.
class QBDownloadManagerDelegate {
public:
    virtual void downloadDidFail(const std::string& url, int tag) = 0;
    virtual void downloadDidFinish(const std::string& url, const std::string& savedPath, int tag) = 0;

protected:
    ~QBDownloadManagerDelegate() = default;
};

class QBDownloadManager final : public QBHttpRequestDelegate {
public:
    static QBDownloadManager* shareManager() { return &service<QBDownloadManager>(); }
    ~QBDownloadManager();

    /// An empty `savePath` means the URL's cache file. A delegate that joins a running download is
    /// told that one's path and tag.
    void addDownloadURL(QBDownloadManagerDelegate* delegate, const std::string& url,
                        const std::string& savePath, int tag);
    /// Once these return, the delegate hears no more. A download that nobody waits for is cancelled.
    void cancelDelegateForURL(QBDownloadManagerDelegate* delegate, const std::string& url);
    void cancelDelegate(QBDownloadManagerDelegate* delegate);

    void requestDidFinished(QBHttpRequest* request) override;
    void requestDidFailed(QBHttpRequest* request) override;

private:
    void conclude(QBHttpRequest* request, bool succeeded);
    std::vector<std::string> runningUrls();

    // A request's mutex is taken before this one, so no request is called while this one is held.
    std::mutex managerMutex;
    std::map<std::string, Ref<QBHttpRequest>> requestTable;
    std::map<std::string, std::vector<QBDownloadManagerDelegate*>> delegateRegistry;
};

}  // namespace QBSupports
