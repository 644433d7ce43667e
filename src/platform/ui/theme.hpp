#pragma once
#include "platform/engine/color.hpp"

// The interface's look by what each colour and size is for, one palette for every screen:
// the menus, the store, the mission's HUD and panels, the share sheet, the house advert's
// card and banner, the notices and what the front end draws over them. Screens name these and
// write no colour of their own (`scripts/check_palette` holds them to it). The world's
// surfaces have paints of their own (`paints::`, content/world/layout_paints.hpp), and so has
// the house advert's painted scene (platform/services/house_advert_art.cpp).
namespace mg::theme {

// Grounds and veils.
inline constexpr Color Ground = Color::bytes(14, 19, 26);         // behind a whole screen
inline constexpr Color AdvertGround = Color::bytes(20, 14, 8);    // behind the advert's art
inline constexpr Color Backdrop = Color::bytes(6, 10, 16, 225);   // dims what is behind
inline constexpr Color EdgeBar = Color::bytes(8, 12, 18, 200);    // strips along an edge
inline constexpr Color TopBar = Color::bytes(12, 19, 26, 240);    // the store's top bar
inline constexpr Color Plate = Color::bytes(10, 14, 20, 215);     // the house banner
inline constexpr Color Shade = Color::bytes(0, 0, 0, 150);        // under text on pictures
inline constexpr Color Band = Color::bytes(0, 0, 0, 175);         // a banner across the world
inline constexpr Color Badge = Color::bytes(0, 0, 0, 190);        // small dark discs and shadows
inline constexpr Color Scrim = Color{0.0f, 0.0f, 0.0f, 0.6f};     // a plate the front end draws
inline constexpr Color Outline = Color{0.0f, 0.0f, 0.0f, 0.85f};  // round texts over the world
inline constexpr Color Black = Color::bytes(0, 0, 0);             // fades to black
inline constexpr Color Clear = Color{0.0f, 0.0f, 0.0f, 0.0f};     // takes touches unseen
inline constexpr Color Touch = Color::bytes(255, 255, 255, 10);   // a nearly clear touch area
inline constexpr Color Glass = Color::bytes(255, 255, 255, 28);   // a pale box on a card
inline constexpr Color Well = Color::bytes(0, 0, 0, 80);          // sunk boxes on a card
inline constexpr Color Track = Color::bytes(0, 0, 0, 130);        // bars' and sliders' grooves
inline constexpr Color Groove = Color::bytes(10, 16, 22);         // the store's empty stat bar
inline constexpr Color Locked = Color::bytes(16, 20, 26, 170);    // darkens a locked badge
inline constexpr Color Disabled = Color::bytes(120, 120, 120, 190);
inline constexpr Color DisabledFace = Color::bytes(120, 120, 120);  // a button face greyed
inline constexpr Color Pressed = Color::bytes(190, 190, 190);       // a held button's tint

// Texts.
inline constexpr Color Text = Color::bytes(238, 242, 246);
inline constexpr Color Muted = Color::bytes(150, 166, 182);    // secondary text, idle tabs
inline constexpr Color Soft = Color::bytes(190, 190, 200);     // secondary text on pictures
inline constexpr Color InkOnAmber = Color::bytes(58, 32, 0);   // on the orange buttons
inline constexpr Color InkOnGold = Color::bytes(20, 14, 8);    // on gold plates
inline constexpr Color InkOnMedal = Color::bytes(110, 60, 0);  // the level on its medal

// Accents.
inline constexpr Color Amber = Color::bytes(255, 176, 32);     // the call to act, the chosen
inline constexpr Color Gold = Color::bytes(255, 202, 64);      // gold, head shots, alerts
inline constexpr Color Focus = Color::bytes(255, 214, 64);     // the keyboard focus ring
inline constexpr Color Sp = Color::bytes(96, 206, 255);        // SP, the second currency
inline constexpr Color Green = Color::bytes(62, 170, 80);      // buttons that go on
inline constexpr Color Positive = Color::bytes(61, 220, 132);  // owned, equipped
inline constexpr Color Blue = Color::bytes(44, 122, 224);
inline constexpr Color Red = Color::bytes(214, 64, 56);     // health, warnings on buttons
inline constexpr Color Danger = Color::bytes(235, 40, 36);  // a kill, an empty magazine
inline constexpr Color Steel = Color::bytes(84, 100, 120);  // plain buttons

// The mission's HUD over the world.
inline constexpr Color HudButton = Color::bytes(24, 30, 26, 150);
inline constexpr Color HudFire = Color::bytes(190, 44, 34, 200);
inline constexpr Color HudGift = Color::bytes(150, 96, 24, 200);
inline constexpr Color HudBar = Color::bytes(20, 20, 20, 180);        // the health bar's groove
inline constexpr Color HudSpentFace = Color::bytes(60, 60, 60, 120);  // a gadget run out
inline constexpr Color HudSpentIcon = Color::bytes(150, 150, 150, 110);
inline constexpr Color StickRing = Color::bytes(255, 255, 255, 40);  // also a video's track
inline constexpr Color StickKnob = Color::bytes(255, 255, 255, 110);
inline constexpr Color ReloadTrack = Color::bytes(0, 0, 0, 110);
inline constexpr Color ReloadFill = Color::bytes(255, 255, 255, 230);
inline constexpr Color HitMark = Color::bytes(255, 255, 255, 235);
inline constexpr Color Hurt = Color::bytes(220, 20, 16);   // the arc toward who hit
inline constexpr Color Warning = Color::bytes(190, 0, 0);  // the edge at low health
inline constexpr Color ScopeSurround = Color::bytes(0, 0, 0, 250);
inline constexpr Color ScopeReticle = Color::bytes(0, 0, 0, 225);
inline constexpr Color ScopeLitDot = Color::bytes(255, 40, 24, 235);  // a lit reticle's dot
inline constexpr Color MapGround = Color::bytes(60, 74, 52, 230);
inline constexpr Color MapPlayer = Color::bytes(255, 214, 90);
inline constexpr Color MapOutline = Color::bytes(0, 0, 0, 170);

// The menus' pictures, tinted.
inline constexpr Color SmokeHaze = Color{1.0f, 1.0f, 1.0f, 0.4f};    // over the level map
inline constexpr Color SmokeDrift = Color{1.0f, 1.0f, 1.0f, 0.6f};   // over the menu's art
inline constexpr Color TrailAhead = Color{1.0f, 1.0f, 1.0f, 0.45f};  // levels still to play
inline constexpr Color ArtDimmed = Color{0.45f, 0.45f, 0.5f, 1.0f};  // behind the loading bar
// The level map's ground, one stretch of terrain after another.
inline constexpr Color MapTerrains[] = {
    Color::bytes(112, 150, 88),   // grassland
    Color::bytes(204, 170, 112),  // desert
    Color::bytes(186, 202, 216),  // snowfield
    Color::bytes(140, 130, 122),  // ruins
};

// The plain widget kit's own look, for widgets a screen has not restyled.
inline constexpr Color KitButton = Color::bytes(60, 90, 60);
inline constexpr Color KitTrack = Color::bytes(40, 40, 40, 220);
inline constexpr Color KitField = Color::bytes(250, 250, 250);
inline constexpr Color KitFieldText = Color::bytes(20, 20, 20);
inline constexpr Color KitPlaceholder = Color::bytes(140, 140, 140);
inline constexpr Color KitList = Color::bytes(20, 20, 20, 160);
inline constexpr Color KitDisabled = Color::bytes(200, 200, 200, 128);

// The front end's busy indicator, on its light plate.
inline constexpr Color SpinnerPlate = Color{1.0f, 1.0f, 1.0f, 0.8f};
inline constexpr Color SpinnerSpoke = Color::bytes(64, 64, 64);

// Text sizes, in reference pixels of the 1080-high canvas.
inline constexpr float RibbonTitleSize = 64.0f;  // a panel's title on its ribbon
inline constexpr float HeadingSize = 58.0f;      // a screen's own title
inline constexpr float ButtonLabelSize = 46.0f;  // the panels' buttons
inline constexpr float LabelSize = 44.0f;        // wide buttons, pitches, alerts
inline constexpr float BodySize = 40.0f;
inline constexpr float SmallSize = 34.0f;
inline constexpr float CaptionSize = 32.0f;  // captions under numbers, counts on badges

// Buttons, paddings and corners.
inline constexpr float TouchMinimum = 96.0f;   // no button a finger presses is smaller
inline constexpr float ButtonHeight = 120.0f;  // the panels' ordinary buttons
inline constexpr float RibbonHeight = 128.0f;
inline constexpr float TopBarHeight = 130.0f;
inline constexpr float Padding = 24.0f;  // between a card's edge, or a label's, and what it holds
// The rounded shapes are nine-patches, so a corner's radius is the picture's own.
inline constexpr const char* CardShape = "panel.9";
inline constexpr const char* ButtonShape = "button.9";
inline constexpr const char* PillShape = "pill.9";
inline constexpr const char* RoundedShape = "rounded.9";
inline constexpr const char* RibbonShape = "ribbon.9";

}  // namespace mg::theme
