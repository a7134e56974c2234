#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

class QObject;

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

// What a control's event calls (a push button's or an option button's click, a timer's tick):
// a handler of the window's class, which for a control array receives the element's index. A row
// names it through handlerOf (window.h), so that a control is connected where it is listed.
struct Handler
{
    const std::type_info* owner = nullptr; // the class of controls of the window it belongs to
    void (*call)(QObject* window, int element) = nullptr;

    explicit operator bool() const { return call != nullptr; }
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
    Handler handler = {};              // push button, option button, timer
};

inline constexpr const char* window = nullptr; // container: the window's client area

// The member of a form's class that holds a control: a pointer to it, or the control array
// its element joins. A row names it through UI_CONTROL (window.h), so that a control the
// class does not declare cannot be listed, and the control takes the member's own name.
struct Member
{
    Kind kind = Kind::Label; // the kind of control the member holds
    bool array = false;
    const std::type_info* owner = nullptr; // the class that declares the member
    std::size_t size = 0;
    // Where the member lies in an object of its class, and how a control is stored there.
    void* (*locate)(void* object) = nullptr;
    void (*bind)(void* object, QObject* control, int element) = nullptr;
};

// A control's name, and the member that holds it when a form's class does.
struct Named
{
    Named(const char* name) : name(name) {}
    Named(const char* name, Member member) : name(name), member(member) {}

    const char* name;
    Member member = {};
};

struct ControlDef
{
    ControlDef(Named control, Kind kind, const char* container, QString caption, int left, int top, int width,
               int height, int tabIndex, Settings other = {})
        : name(control.name), member(control.member), kind(kind), container(container), caption(std::move(caption)),
          left(left), top(top), width(width), height(height), tabIndex(tabIndex), other(other)
    {}

    const char* name;
    Member member;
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
inline ControlDef timer(Named control, int interval, bool enabled, Handler handler = {})
{
    const Settings other{.interval = interval, .enabled = enabled, .handler = handler};
    return {control, Kind::Timer, window, {}, 0, 0, 0, 0, -1, other};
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
