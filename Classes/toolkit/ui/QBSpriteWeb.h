// A sprite that shows a placeholder until its picture has come from a URL, or a failure picture if
// it cannot be had. No screen uses it at present.
#pragma once

#include "Classes/toolkit/support/download/QBDownloadManager.h"

namespace QBUI {

class QBSpriteWeb;

class QBSpriteWebDelegate {
public:
    /// The load has ended, with the picture or without.
    virtual void spriteWebDidFinishLoad(QBSpriteWeb* sprite) = 0;

protected:
    ~QBSpriteWebDelegate() = default;
};

class QBSpriteWeb : public Sprite {
public:
    enum LoadState { WebLoading, WebFailed, WebDone, WebCancelled };

    /// Null when the placeholder cannot be loaded. `failedImage` and `delegate` may be null.
    /// With `autoResize` the sprite takes the size of the picture that arrives.
    static QBSpriteWeb* create(const char* url, const char* placeholderImage, const char* failedImage,
                               QBSpriteWebDelegate* delegate, bool autoResize);
    bool initWithUrl(const char* url, const char* placeholderImage, const char* failedImage,
                     QBSpriteWebDelegate* delegate, bool autoResize);

    /// Shows a package picture and loads a URL; either may be null.
    void setImage(const char* url, const char* image);
    std::string getRequestUrl() const { return requestUrl; }
    /// The same URL again only starts over after a failure or a cancellation.
    void setRequestUrl(std::string url);

    LoadState getLoadState() const { return loadState; }
    bool getAutoResize() const { return autoResize; }
    void setAutoResize(bool resize) { autoResize = resize; }
    QBSpriteWebDelegate* getDelegate() const { return delegate; }
    void setDelegate(QBSpriteWebDelegate* newDelegate) { delegate = newDelegate; }

    void enterStage() override;
    void leaveStage() override;

protected:
    ~QBSpriteWeb() override;

private:
    class Errand;

    void downloadDidFinishUI();
    void downloadDidFailUI();
    Texture* textureForUrl() const;
    void withdraw();

    std::string failedImage;
    std::string currentImage;
    LoadState loadState = WebDone;
    bool autoResize = false;
    std::string requestUrl;
    Weak<QBSpriteWebDelegate> delegate;
    std::shared_ptr<Errand> errand;  // the download under way, if any
};

}  // namespace QBUI
