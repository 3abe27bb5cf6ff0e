/*
 * Runs one request for a URL however many delegates wait for it, and tells them all when it ends.
 * One table holds the requests and another the waiting delegates, both keyed by URL and guarded by
 * one mutex. Adding fills both; cancelling the last delegate or concluding removes the URL from
 * both. Requests are sent and abandoned after the lock is released, but delegates are called while
 * it is held.
 */
#include "Classes/toolkit/support/download/QBDownloadManager.h"

#include "Classes/toolkit/support/download/QBCacheManager.h"

namespace QBSupports {
namespace {

void abandon(QBHttpRequest* request) {
    // Cleared first, so the request has no manager to report to while it is being cancelled.
    request->setDelegate(nullptr);
    request->cancelRequest();
}

}  // namespace

QBDownloadManager::~QBDownloadManager() {
    std::unique_lock lock{managerMutex};
    // With the table emptied under the lock, a conclusion that arrives later finds no entry and
    // returns.
    const auto running = std::exchange(requestTable, {});
    lock.unlock();
    for (const auto& [url, request] : running) abandon(request);
}

void QBDownloadManager::addDownloadURL(QBDownloadManagerDelegate* delegate, const std::string& url,
                                       const std::string& savePath, int tag) {
    std::unique_lock lock{managerMutex};
    auto& waiting = delegateRegistry[url];
    if (std::ranges::find(waiting, delegate) == waiting.end()) waiting.push_back(delegate);
    // A later caller only joins the wait. The first caller's save path and tag stay in force, and
    // every waiting delegate is told those.
    if (requestTable.contains(url)) return;

    QBHttpRequest* request = requestTable[url] = QBHttpRequest::requestWithURL(url, this);
    request->tag = tag;
    request->setFileSavePath(savePath.empty() ? QBCacheManager::shareManager()->fullFilePathForURL(url)
                                              : savePath);
    // By now the table entry, tag and path are in place, all of which a conclusion reads.
    lock.unlock();
    request->sendRequest();
}

void QBDownloadManager::cancelDelegateForURL(QBDownloadManagerDelegate* delegate, const std::string& url) {
    std::unique_lock lock{managerMutex};
    const auto waiting = delegateRegistry.find(url);
    if (waiting == delegateRegistry.end()) return;
    std::erase(waiting->second, delegate);
    // Others still want the file, so the request goes on.
    if (!waiting->second.empty()) return;

    delegateRegistry.erase(waiting);
    // Extracting moves the table's hold into this local, which keeps the request until it has been
    // abandoned.
    const auto unwanted = requestTable.extract(url);
    lock.unlock();
    abandon(unwanted.mapped());
}

void QBDownloadManager::cancelDelegate(QBDownloadManagerDelegate* delegate) {
    // Works from a copied list, because a cancel may remove entries from the table.
    for (const std::string& url : runningUrls()) cancelDelegateForURL(delegate, url);
}

std::vector<std::string> QBDownloadManager::runningUrls() {
    const std::lock_guard lock{managerMutex};
    std::vector<std::string> urls;
    for (const auto& [url, request] : requestTable) urls.push_back(url);
    return urls;
}

void QBDownloadManager::requestDidFinished(QBHttpRequest* request) {
    // A package file comes in memory, but those who wait were promised a file.
    const bool saved = !QBHttpRequest::isLocalNetworkUrl(request->getRequestURL()) ||
                       writeFile(request->getFileSavePath(), request->getResponseData());
    conclude(request, saved);
}

void QBDownloadManager::requestDidFailed(QBHttpRequest* request) {
    conclude(request, false);
}

void QBDownloadManager::conclude(QBHttpRequest* request, bool succeeded) {
    const std::lock_guard lock{managerMutex};
    const std::string url = request->getRequestURL();
    auto running = requestTable.extract(url);
    // The URL was cancelled or concluded already, so nobody is told.
    if (!running) return;

    // A URL in the request table has a waiting list too, as the two are added and removed
    // together. Taking the list out before the calls means that the loop runs over one no table
    // change can touch.
    const auto waiting = delegateRegistry.extract(url);
    for (QBDownloadManagerDelegate* delegate : waiting.mapped()) {
        succeeded ? delegate->downloadDidFinish(url, request->getFileSavePath(), request->tag)
                  : delegate->downloadDidFail(url, request->tag);
    }
    // Owners are counted on the frame thread only, so the table's hold is dropped there.
    postToFrameThread([hold = std::move(running.mapped())] {});
}

}  // namespace QBSupports
