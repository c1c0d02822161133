#pragma once
// The colours and text looks several windows paint with. Callers name them with the
// namespace; a look only one window uses stays in that window's builder.
#include "screens/Common/ScreenBuilder.h"

namespace ScreenPalette {

inline constexpr ui::Color kWhite{1, 1, 1, 1};
// The dark brown of texts on the light plates.
inline constexpr ui::Color kBrown{0.25f, 0.19f, 0.17f, 1};
// Darker browns: the offers' texts, the collection and daily windows' texts, the card and
// upgrade windows' lines.
inline constexpr ui::Color kOfferInk{0.22f, 0.16f, 0.14f, 1};
inline constexpr ui::Color kWarmInk{0.27f, 0.18f, 0.12f, 1};
inline constexpr ui::Color kDeepBrown{0.16f, 0.12f, 0.1f, 1};
// The purple of the continent shops' headers.
inline constexpr ui::Color kPurpleHeader{0.56f, 0.36f, 0.78f, 1};

// Centred, bold and wrapped.
inline constexpr ScreenBuilder::TextStyle kWhiteBold{.bold = true};
inline constexpr ScreenBuilder::TextStyle kBrownBold{.color = kBrown, .bold = true};
inline constexpr ScreenBuilder::TextStyle kOfferInkBold{.color = kOfferInk, .bold = true};
// Left-aligned, bold and wrapped.
inline constexpr ScreenBuilder::TextStyle kWhiteBoldLeft{.alignment = ui::TextAlignment::Left, .color = kWhite, .bold = true};
// Centred on one line.
inline constexpr ScreenBuilder::TextStyle kWhiteLine{.wordWrapping = false};
inline constexpr ScreenBuilder::TextStyle kDeepBrownLine{.color = kDeepBrown, .wordWrapping = false};

// Button captions: bold white, or the usual white kept closer to the button's edges.
inline constexpr ScreenBuilder::CaptionStyle kBoldCaption{.text = kWhiteBold};
inline constexpr ScreenBuilder::CaptionStyle kSlimCaption{.inset = {16, 8}};

}  // namespace ScreenPalette
