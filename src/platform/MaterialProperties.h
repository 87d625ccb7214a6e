// The material property names that the game writes and the renderer reads. Which art reads
// which property is the renderer's own table; these constants only keep the spelling one.
#pragma once
#include <string_view>

namespace buzz::MaterialProperty {

/// The main colour of every shape; white means the art's own colour.
inline constexpr std::string_view Color = "_Color";
/// The main texture; its offset slides a picture across the surface (a shine).
inline constexpr std::string_view MainTexture = "_MainTex";

/// Honey inside a hive.
inline constexpr std::string_view HoneyColor = "_HoneyColor";
/// Honey's surface, its froth and the ring where it meets the glass or wax.
inline constexpr std::string_view TopColor = "_TopColor";
inline constexpr std::string_view FoamColor = "_FoamColor";
inline constexpr std::string_view RimColor = "_RimColor";
/// How full a hive or jar shows; a jar counts from `FillEmpty` to `FillFull`.
inline constexpr std::string_view FillAmount = "_FillAmount";
inline constexpr std::string_view FillEmpty = "_FillEmpty";
inline constexpr std::string_view FillFull = "_FillFull";

inline constexpr std::string_view StripeColor = "_StripeColor";
inline constexpr std::string_view WingColor = "_WingColor";
inline constexpr std::string_view CrownColor = "_CrownColor";
inline constexpr std::string_view PotColor = "_PotColor";
inline constexpr std::string_view CenterColor = "_CenterColor";
inline constexpr std::string_view LidColor = "_LidColor";
inline constexpr std::string_view BeltColor = "_BeltColor";
/// The conveyor's and rollers' speed.
inline constexpr std::string_view Speed = "_Speed";
/// The backdrop's ground: its colour and its top edge (-1 bottom .. 1 top).
inline constexpr std::string_view GroundColor = "_GroundColor";
inline constexpr std::string_view GroundLevel = "_GroundLevel";
/// A shelf's number of boards and whether side rails hold them (1) or not (0).
inline constexpr std::string_view Shelves = "_Shelves";
inline constexpr std::string_view Rails = "_Rails";

/// Every name above; a name's place here is its MaterialPropertyId.
inline constexpr std::string_view Known[] = {
    Color,     MainTexture, HoneyColor,  TopColor,    FoamColor,   RimColor, FillAmount,
    FillEmpty, FillFull,    StripeColor, WingColor,   CrownColor,  PotColor, CenterColor,
    LidColor,  BeltColor,   Speed,       GroundColor, GroundLevel, Shelves,  Rails};

} // namespace buzz::MaterialProperty
