/*
 * Checks a label that draws its text as a row of digit pictures: how it is laid out, and how it
 * counts up or down to a new number. The tests read the digits back from the pictures' names.
 */
#include "Classes/toolkit/ui/QBUtilities.h"
#include "tests/support/Play.h"

namespace {

class ImageLabel : public testing::Test {
protected:
    // The digit is the twelfth character of a picture's name; at would throw on a shorter one.
    std::string shown() const {
        std::string digits;
        for (const Node* picture : label->children()) digits += picture->imageName().at(11);
        return digits;
    }

    Player child{onEmptyStage()};
    KWImageLabelSpriteFormated* label = child.scene()->add(
        QBUtilities::font_gk_number(KWImageLabelFileTypeFile, KWImageLabelAlignCenter, 0, 0));
};

TEST_F(ImageLabel, CentresItsPicturesAndSkipsCharactersThatHaveNone) {
    label->setSpace(2);
    label->setText("1,2?3");
    EXPECT_EQ(shown(), "123");
    // The gap after the last picture counts too: 3 * (22 + 2) = 72, so the row starts at -36.
    EXPECT_EQ(label->children().front()->x(), -36) << "22 wide and 2 apart";
    EXPECT_EQ(label->children().back()->x(), 12);
    label->setText("7");
    EXPECT_EQ(label->getSpace(), 0);
}

TEST_F(ImageLabel, ACountEndsExactlyOnItsTargetHoweverLarge) {
    label->setText("100", 1);
    child.wait(0.5s);
    EXPECT_EQ(shown(), "50");
    EXPECT_EQ(label->getText(), "100");
    // 16777217 is the first whole number a float cannot hold, and the next two are the limits of
    // 64 bits.
    for (const char* target : {"16777217", "9223372036854775807", "-9223372036854775808", "3"}) {
        label->setText(target, 0.2f);
        child.wait(1s);
        EXPECT_EQ(label->KWImageLabelSprite::getText(), target);
    }
    label->run(KWImageLabelSpriteFromTo::create(0.1f, 8, 40)->reverse());
    child.wait(0.1s);
    EXPECT_EQ(shown(), "8");
}

TEST_F(ImageLabel, SettingATextAtOnceStopsTheCount) {
    // "900" is also the target of the running count, so an equal text must still stop it.
    for (const char* text : {"5", "900"}) {
        label->setText("900", 1);
        child.wait(0.2s);
        label->setText(text, 0);
        child.wait(0.2s);
        EXPECT_EQ(shown(), text);
    }
}

}  // namespace
