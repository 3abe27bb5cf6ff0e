// The sprite kit's picture labels: a plain one, and one that can count its way to a new number.
// No screen uses them at present.
#pragma once

#include "Classes/toolkit/sprites/PictureText.h"

enum KWImageLabelSpriteFileType : int { KWImageLabelFileTypeFile, KWImageLabelFileTypeFrame };
enum KWImageLabelSpriteTextAlignment : int {
    KWImageLabelAlignLeft,
    KWImageLabelAlignCenter,
    KWImageLabelAlignRight
};

class KWImageLabelSprite : public PictureText {
public:
    static KWImageLabelSprite* node() { return make<KWImageLabelSprite>(); }

    virtual const std::string& getText() const { return text; }
    virtual void setText(std::string_view newText) { setTextWithSpace(newText, space, fileType, alignment); }
    /// The space is kept for later texts, unless this one is too short to have any; the rest is for this text
    /// only.
    void setTextWithSpace(std::string_view newText, float gap, KWImageLabelSpriteFileType type,
                          KWImageLabelSpriteTextAlignment align);

    /// The anchor of each picture, from the next text on.
    void setAnchorPoint(Point anchor) { labelAnchor = anchor; }
    float getSpace() const { return space; }
    void setSpace(float gap) { space = gap; }
    KWImageLabelSpriteFileType getFileType() const { return fileType; }
    void setFileType(KWImageLabelSpriteFileType type) { fileType = type; }
    KWImageLabelSpriteTextAlignment getAlignment() const { return alignment; }
    void setAlignment(KWImageLabelSpriteTextAlignment align) { alignment = align; }

private:
    Point labelAnchor;
    float space = 0;
    KWImageLabelSpriteFileType fileType = KWImageLabelFileTypeFile;
    KWImageLabelSpriteTextAlignment alignment = KWImageLabelAlignLeft;
    std::string text;
};

class KWImageLabelSpriteFormated : public KWImageLabelSprite {
public:
    static KWImageLabelSpriteFormated* create(KWImageLabelSpriteFileType fileType,
                                              KWImageLabelSpriteTextAlignment alignment, unsigned maxLength,
                                              unsigned remainder);

    /// The last text asked for, which a count may not have reached yet.
    const std::string& getText() const override { return targetText; }
    /// At once; a running count stops.
    void setText(std::string_view newText) override;
    /// Counts from the last number asked for to this one.
    void setText(std::string_view newText, float duration);
    void displayString(std::string_view shown);

    // Kept for the owner; the display does not depend on them.
    unsigned getMaxLength() const { return maxLength; }
    void setMaxLength(unsigned length) { maxLength = length; }
    unsigned getRemainder() const { return remainder; }
    void setRemainder(unsigned value) { remainder = value; }

private:
    static constexpr int kCountTag = 1;

    std::string targetText;
    unsigned maxLength = 0;
    unsigned remainder = 0;
};

/// The counting action, for a `KWImageLabelSpriteFormated` to run.
class KWImageLabelSpriteFromTo : public Tween {
public:
    static std::unique_ptr<KWImageLabelSpriteFromTo> create(float duration, long long from, long long to) {
        return std::make_unique<KWImageLabelSpriteFromTo>(duration, from, to);
    }
    KWImageLabelSpriteFromTo(double duration, long long from, long long to)
        : Tween(duration), fromValue(from), toValue(to) {}

    ActionPtr reverse() const {
        return std::make_unique<KWImageLabelSpriteFromTo>(duration(), toValue, fromValue);
    }
    void apply(Node& node, float progress) override;

private:
    long long fromValue;
    long long toValue;
};
