/*
 * Loads a picture by URL into a sprite and reports the end of the load to a delegate.
 * `setRequestUrl` finishes at once for a local or cached picture, and otherwise sends an `Errand`
 * to the download manager. The errand posts the outcome to the frame thread, where
 * `downloadDidFinishUI` or `downloadDidFailUI` swaps the texture. Leaving the stage cancels a load
 * under way, and entering it again resumes the request.
 */
#include "Classes/toolkit/ui/QBSpriteWeb.h"

#include "Classes/toolkit/support/download/QBCacheManager.h"

using namespace QBSupports;

namespace QBUI {

/// One download that the sprite waits for. It hears the outcome on the worker and passes it to the
/// frame thread. The sprite drops it on withdrawing, and with it any outcome still in the post.
class QBSpriteWeb::Errand final : public QBDownloadManagerDelegate,
                                  public std::enable_shared_from_this<Errand> {
public:
    explicit Errand(QBSpriteWeb* sprite) : sprite(sprite) {}

    void downloadDidFail(const std::string&, int) override { handOver(&QBSpriteWeb::downloadDidFailUI); }
    void downloadDidFinish(const std::string&, const std::string&, int) override {
        handOver(&QBSpriteWeb::downloadDidFinishUI);
    }

private:
    void handOver(void (QBSpriteWeb::*step)()) {
        // The sprite and the step are captured by value because `withdraw` lets go of the errand
        // before the step runs. An expired errand means that the sprite has withdrawn or is gone,
        // so the pointer is not touched.
        postToFrameThread([errand = weak_from_this(), sprite = sprite, step] {
            if (errand.expired()) return;
            sprite->withdraw();
            (sprite->*step)();
        });
    }

    QBSpriteWeb* const sprite;
};

QBSpriteWeb* QBSpriteWeb::create(const char* url, const char* placeholderImage, const char* failedImage,
                                 QBSpriteWebDelegate* delegate, bool autoResize) {
    auto* sprite = make<QBSpriteWeb>();
    return sprite->initWithUrl(url, placeholderImage, failedImage, delegate, autoResize) ? sprite : nullptr;
}

bool QBSpriteWeb::initWithUrl(const char* url, const char* placeholderImage, const char* imageOnFailure,
                              QBSpriteWebDelegate* newDelegate, bool resize) {
    if (!placeholderImage || !showFile(placeholderImage)) return false;
    if (imageOnFailure) failedImage = imageOnFailure;
    if (newDelegate) delegate = newDelegate;
    autoResize = resize;
    currentImage = placeholderImage;
    // This comes last because a local or cached picture finishes inside the call, which already
    // uses the failure picture, the delegate and `autoResize`. The delegate can thus be called
    // before `create` returns.
    setImage(url, nullptr);
    return true;
}

QBSpriteWeb::~QBSpriteWeb() {
    withdraw();
}

void QBSpriteWeb::setImage(const char* url, const char* image) {
    if (image && image != currentImage) {
        currentImage = image;
        setTexture(currentImage);
    }
    if (url) setRequestUrl(url);
}

void QBSpriteWeb::setRequestUrl(std::string url) {
    const bool local = QBHttpRequest::isLocalNetworkUrl(url);
    // A local URL is not retried when set again, even after a failure.
    const bool worthRetrying = !local && (loadState == WebFailed || loadState == WebCancelled);
    if (url == requestUrl && !worthRetrying) return;

    // The old download is cancelled under `requestUrl`, so this must precede the assignment.
    withdraw();
    requestUrl = std::move(url);
    if (requestUrl.empty()) return downloadDidFailUI();
    if (local || textureForUrl()) return downloadDidFinishUI();

    loadState = WebLoading;
    errand = std::make_shared<Errand>(this);
    QBDownloadManager::shareManager()->addDownloadURL(errand.get(), requestUrl, "", 0);
}

void QBSpriteWeb::withdraw() {
    if (errand) QBDownloadManager::shareManager()->cancelDelegateForURL(errand.get(), requestUrl);
    errand = nullptr;
}

Texture* QBSpriteWeb::textureForUrl() const {
    if (!QBHttpRequest::isLocalNetworkUrl(requestUrl)) {
        return QBCacheManager::shareManager()->texture2DForURL(requestUrl);
    }
    const std::string file = QBHttpRequest::localNetworkFile(requestUrl);
    return file.empty() ? nullptr : pictures().texture(file);
}

void QBSpriteWeb::downloadDidFinishUI() {
    Texture* arrived = textureForUrl();
    // A finished download can still yield no texture, as can a local URL without a file; both
    // count as failures.
    if (!arrived) return downloadDidFailUI();
    // The state is set before the delegate is called, so that it can tell success from failure by
    // `getLoadState`.
    loadState = WebDone;
    setTexture(arrived);
    if (autoResize) setTextureRect(Rect::of(arrived->size()));
    if (delegate) delegate->spriteWebDidFinishLoad(this);
}

void QBSpriteWeb::downloadDidFailUI() {
    loadState = WebFailed;
    if (!failedImage.empty()) setTexture(failedImage);
    if (delegate) delegate->spriteWebDidFinishLoad(this);
}

void QBSpriteWeb::enterStage() {
    Sprite::enterStage();
    // This starts a cancelled or failed remote load again; a finished one returns early.
    if (!requestUrl.empty()) setRequestUrl(requestUrl);
}

void QBSpriteWeb::leaveStage() {
    // Marking the load as cancelled is what lets `enterStage` restart the same URL.
    if (loadState == WebLoading) loadState = WebCancelled;
    withdraw();
    Sprite::leaveStage();
}

}  // namespace QBUI
