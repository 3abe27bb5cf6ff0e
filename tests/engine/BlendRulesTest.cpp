// What the renderer leaves out rests on what each row of the blend table says. Every claim of every row must
// hold for all colours as the card blends them, so that a new row that claims too much is caught here; and a
// row's marks must be as strong as its blend allows, so that a painting does not forget what it holds.
#include "engine/render/BlendRules.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using testing::IsEmpty;

namespace {

struct Colour {
    float r, g, b, a;  // premultiplied
    bool operator==(const Colour& other) const {
        return std::abs(r - other.r) + std::abs(g - other.g) + std::abs(b - other.b) + std::abs(a - other.a) <
               1e-4f;
    }
};

float factor(BlendFactor f, Colour source, Colour under) {
    switch (f) {
        case BlendFactor::zero: return 0.0f;
        case BlendFactor::one: return 1.0f;
        case BlendFactor::sourceAlpha: return source.a;
        case BlendFactor::oneMinusSourceAlpha: return 1 - source.a;
        case BlendFactor::oneMinusDestinationAlpha: return 1 - under.a;
    }
    return 0.0f;
}

/// As the card blends, each channel held to full strength.
Colour blended(Blend blend, Colour source, Colour under) {
    const float s = factor(blend.source, source, under);
    const float d = factor(blend.destination, source, under);
    const auto mix = [&](float one, float other) { return std::min(one * s + other * d, 1.0f); };
    return {mix(source.r, under.r), mix(source.g, under.g), mix(source.b, under.b), mix(source.a, under.a)};
}

constexpr Colour kClear{0, 0, 0, 0};
const std::vector<Colour> kOpaque{{0, 0, 1, 1}, {1, 1, 1, 1}};
const std::vector<Colour> kSources{kClear, {0, 0, 1, 1}, {1, 1, 1, 1}, {0.3f, 0, 0, 0.3f}};
const std::vector<Colour> kUnders{kClear, {1, 0, 0, 1}, {0, 0.5f, 0, 0.5f}};

bool isOpaque(Colour c) {
    return c.a > 1 - 1e-4f;
}
bool isClear(Colour c) {
    return c == kClear;
}
bool leavesWhatLiesUnder(Colour, Colour under, Colour after) {
    return after == under;
}

std::string nameOf(Blend blend) {
    const std::pair<Blend, const char*> named[] = {{kBlendNormal, "normal"}, {kBlendErase, "erase"},
                                                   {kBlendMask, "mask"},     {kBlendAdd, "add"},
                                                   {kBlendUnder, "under"},   {kBlendReplace, "replace"}};
    const auto found = std::ranges::find(named, blend, &std::pair<Blend, const char*>::first);
    if (found != std::end(named)) return found->second;
    return fmt::format("factors{}and{}", static_cast<int>(blend.source), static_cast<int>(blend.destination));
}

std::string nameOf(Mark mark) {
    return mark == Mark::kept ? "kept" : mark == Mark::made ? "made" : "lost";
}

/// The colours for which the blend breaks a claim: each of those drawn, over each that may lie under it.
template <class Holds>
std::vector<std::string> whereUntrue(Blend blend, const std::vector<Colour>& drawn, const Holds& holds) {
    std::vector<std::string> untrue;
    for (const Colour& source : drawn) {
        for (const Colour& under : kUnders) {
            if (!holds(source, under, blended(blend, source, under)))
                untrue.push_back(fmt::format("alpha {} over alpha {}", source.a, under.a));
        }
    }
    return untrue;
}

class EachRow : public testing::TestWithParam<BlendRule> {
protected:
    const BlendRule& rule = GetParam();
    const std::string blend = nameOf(rule.blend);

    /// What a mark on a painting's square says after the quad: made, the square is so whatever lay under;
    /// kept, it is so where it was. Beyond the quad's edge a square that it touches keeps its pixels as they
    /// were, so none can be made there.
    void expectMarks(std::string_view squares, bool (*is)(Colour), Mark covered, Mark elsewhere) {
        const struct {
            const char* where;
            Mark mark;
            const std::vector<Colour>& drawn;
            bool covered;
        } places[] = {{"covered", covered, kOpaque, true}, {"touched elsewhere", elsewhere, kSources, false}};
        const auto says = [is](Mark mark) {
            return [is, mark](Colour, Colour under, Colour after) {
                return mark == Mark::made ? is(after) : !is(under) || is(after);
            };
        };
        for (const auto& place : places) {
            const auto claim =
                fmt::format("the mark of {} squares {} is {}", squares, place.where, nameOf(place.mark));
            if (place.mark != Mark::lost) {
                EXPECT_THAT(whereUntrue(rule.blend, place.drawn, says(place.mark)), IsEmpty())
                    << blend << ": " << claim;
            }
            const auto allows = [&](Mark mark) {
                return whereUntrue(rule.blend, place.drawn, says(mark)).empty();
            };
            const Mark strongest = place.covered && allows(Mark::made) ? Mark::made
                                   : allows(Mark::kept)                ? Mark::kept
                                                                       : Mark::lost;
            EXPECT_EQ(nameOf(place.mark), nameOf(strongest))
                << blend << ": " << claim << ", but the blend lets it be " << nameOf(strongest);
        }
    }
};

TEST_P(EachRow, KeepsWhatLiesUnderClearTexelsIfItSaysSo) {
    if (!rule.keepsUnderClear) return;
    EXPECT_THAT(whereUntrue(rule.blend, {kClear}, leavesWhatLiesUnder), IsEmpty())
        << blend << " claims to keep what lies under clear texels";
}

TEST_P(EachRow, KeepsWhatLiesUnderOpaqueTexelsIfItSaysSo) {
    if (!rule.keepsUnderOpaque) return;
    EXPECT_THAT(whereUntrue(rule.blend, kOpaque, leavesWhatLiesUnder), IsEmpty())
        << blend << " claims to keep what lies under opaque texels";
}

TEST_P(EachRow, HidesWhatLiesUnderOpaqueTexelsIfItSaysSo) {
    if (!rule.hides) return;
    EXPECT_THAT(whereUntrue(rule.blend, kOpaque,
                            [this](Colour source, Colour, Colour after) {
                                return after == blended(rule.blend, source, kClear);
                            }),
                IsEmpty())
        << blend << " claims to hide what lies under opaque texels";
}

TEST_P(EachRow, KeepsOpaquePixelsIfItSaysSo) {
    if (!rule.keepsOpaquePixels) return;
    EXPECT_THAT(
        whereUntrue(rule.blend, kSources,
                    [](Colour, Colour under, Colour after) { return !isOpaque(under) || after == under; }),
        IsEmpty())
        << blend << " claims to keep opaque pixels as they are";
}

TEST_P(EachRow, MarksOpaqueSquaresAsStronglyAsItsBlendAllows) {
    expectMarks("opaque", isOpaque, rule.opaqueCovered, rule.opaqueElsewhere);
}

TEST_P(EachRow, MarksClearSquaresAsStronglyAsItsBlendAllows) {
    expectMarks("clear", isClear, rule.clearCovered, rule.clearElsewhere);
}

}  // namespace

// A row as a failure names it.
namespace engine {
void PrintTo(const BlendRule& rule, std::ostream* out) {
    *out << nameOf(rule.blend);
}
}  // namespace engine

namespace {

INSTANTIATE_TEST_SUITE_P(BlendRules, EachRow, testing::ValuesIn(kBlendRules),
                         [](const testing::TestParamInfo<BlendRule>& row) {
                             return nameOf(row.param.blend);
                         });

}  // namespace
