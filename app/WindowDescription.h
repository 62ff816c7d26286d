// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string_view>

// The main window and the About window, described once for every front end: what each control is, where it
// stands, what it says and what it runs, and the menu. How they are drawn is each front end's business; each
// front end's own layout (the .ui files, the resource script) is checked against this by its tests.
namespace app {

// What a button or a menu item runs; each front end maps these to its handlers.
enum class Command {
    Stop,
    Normal,
    CoverEjection,
    RotorExit,
    ShowAll,
    PauseResume,
    Exit,
    SpeedHigh,
    SpeedMedium,
    SpeedLow,
    About,
};

enum class ControlKind { Button, Label, Picture, Icon, Panel };

// How a label sizes itself to its text, keeping its top-left corner.
enum class Fit { Fixed, Line, Wrapped };

// Left, top, width, height in pixels at 96 dpi, in the window's client area.
struct Rect {
    int left, top, width, height;
    bool operator==(const Rect&) const = default;
};

struct Size {
    int width, height;
    bool operator==(const Size&) const = default;
};

struct Font {
    std::string_view face;
    int points;
    bool bold = false;
    bool operator==(const Font&) const = default;
};

struct Control {
    std::string_view name;
    ControlKind kind;
    std::string_view caption; // UTF-8, as the control shows it at start
    Rect rectangle;
    std::string_view hint = {}; // what the status line says while the pointer is over it
    std::optional<Font> font = {}; // empty: the window's font
    Fit fit = Fit::Fixed;
    bool enabled = true;
    bool visible = true;
    int tabOrder = 0; // its place in the tab order, from 1; 0 for a control the focus never reaches
    std::optional<Command> command = {};
};

// A separator has no caption and no command.
struct MenuItem {
    std::string_view name;
    std::string_view caption;
    std::optional<Command> command = {};
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
    bool separator() const { return !command; }
};

struct Menu {
    std::string_view name;
    std::string_view title;
    std::span<const MenuItem> items;
};

struct WindowDescription {
    std::string_view name;
    std::string_view caption;
    Size clientArea;
    Font font;
    std::span<const Control> controls; // in the order they are created, the panel last, below what it holds
    std::span<const Menu> menus;
};

const WindowDescription& mainWindow();
const WindowDescription& aboutWindow();

// The control or menu item of that name, or null.
const Control* findControl(const WindowDescription& window, std::string_view name);
// The control of that name, which the window must have: std::out_of_range otherwise.
const Control& controlNamed(const WindowDescription& window, std::string_view name);
const MenuItem* findMenuItem(const WindowDescription& window, std::string_view name);

// The speed the program starts at: the command of the speed item that starts checked. Throws std::logic_error when
// no item starts checked.
Command defaultSpeed();

} // namespace app
