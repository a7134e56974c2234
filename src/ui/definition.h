#pragma once

#include <QString>

#include <optional>
#include <vector>

/*
 * Window and control definitions: plain data, in twips, written by each form as a table
 * that reads like its layout. The builder (builder.h) turns one into Qt widgets.
 */
namespace ui {

enum class Kind { Label, Frame, PushButton, OptionButton, Timer, PictureBox };
enum class Align { Left, Centre };
enum class Border { FixedSingle, Sizable };

struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
};

inline constexpr int regular = 400;
inline constexpr int bold = 700;

struct Font
{
    const char* face = "MS Sans Serif";
    double points = 8;
    int weight = regular;
    bool italic = false;
};

// The settings a layout table lists under "other settings"; every one has the default a
// control takes when the table states nothing.
struct Settings
{
    int element = -1;   // index within a control array; -1 for a control that is not in one
    bool value = false; // option button selected
    bool isDefault = false;
    bool visible = true;
    std::optional<Font> font = {};
    std::optional<Rgb> fore = {};
    std::optional<Rgb> back = {};
    Align align = Align::Left;
    bool autoSize = false;
    const char* picture = nullptr;     // resource path of an embedded picture
    const char* description = nullptr; // what a picture shows, for screen readers
    const char* heads = nullptr;       // label: the frame whose options it names, for screen readers
    int interval = 0;                  // timer, milliseconds
    bool enabled = true;               // timer
};

inline constexpr const char* window = nullptr; // container: the window's client area

struct ControlDef
{
    const char* name;
    Kind kind;
    const char* container;
    QString caption;
    int left;
    int top;
    int width;
    int height;
    int tabIndex; // -1 for timers and picture boxes
    Settings other = {};
};

// A timer has no rectangle, caption or tab index: a shorter row for it.
inline ControlDef timer(const char* name, int interval, bool enabled)
{
    return {name, Kind::Timer, window, {}, 0, 0, 0, 0, -1, {.interval = interval, .enabled = enabled}};
}

struct Rect
{
    int left;
    int top;
    int width;
    int height;
};

struct WindowDef
{
    const char* name;
    QString caption;
    Rect client; // screen position and size of the client area, twips
    Border border;
    bool controlBox;
    bool minButton;
    bool maxButton;
    std::vector<ControlDef> controls; // in creation order
};

} // namespace ui
