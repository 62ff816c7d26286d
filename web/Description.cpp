// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/Description.h"

#include "app/Accelerators.h"
#include "app/WindowDescription.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace web {

namespace {

// Appends JSON to one string through chained calls. Only key() and open() place commas; string(),
// number() and boolean() write a bare value, so an array of plain values would need comma() before
// each. Nothing checks that brackets balance or that a key is followed by a value: that is up to
// the caller.
class Json {
public:
    Json& raw(std::string_view text)
    {
        text_ += text;
        return *this;
    }
    Json& string(std::string_view text)
    {
        text_ += '"';
        for (const char c : text) {
            if (c == '"' || c == '\\') {
                text_ += '\\';
                text_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                text_ += escaped;
            } else {
                text_ += c;
            }
        }
        text_ += '"';
        return *this;
    }
    Json& number(int value)
    {
        text_ += std::to_string(value);
        return *this;
    }
    Json& boolean(bool value) { return raw(value ? "true" : "false"); }
    Json& key(std::string_view name)
    {
        comma();
        string(name);
        return raw(":");
    }
    Json& open(char bracket)
    {
        comma();
        text_ += bracket;
        first_ = true;
        return *this;
    }
    Json& close(char bracket)
    {
        text_ += bracket;
        // The container just closed is itself an element, so whatever follows at the outer level
        // needs a comma, even if the container was empty.
        first_ = false;
        return *this;
    }
    // Before a key or an array element: the separator from the one before.
    void comma()
    {
        // No comma goes after an opening bracket or after the colon of a key. For
        // {"a":{"b":1},"c":2} only the key c gets one, as first_ is false by then and the text
        // ends in a closing brace.
        if (!first_ && !text_.empty() && text_.back() != ':')
            text_ += ',';
        first_ = false;
    }
    // Moves the text out, so the builder is finished after this call.
    std::string take() { return std::move(text_); }

private:
    std::string text_;
    bool first_ = true;
};

const char* kindName(app::ControlKind kind)
{
    switch (kind) {
    case app::ControlKind::Button:
        return "button";
    case app::ControlKind::Label:
        return "label";
    case app::ControlKind::Picture:
        return "picture";
    case app::ControlKind::Icon:
        return "icon";
    case app::ControlKind::Panel:
        break;
    }
    return "panel";
}

// Writes only the object; the caller writes the key before it.
void font(Json& json, const app::Font& font)
{
    json.open('{')
        .key("face")
        .string(font.face)
        .key("points")
        .number(font.points)
        .key("bold")
        .boolean(font.bold)
        .close('}');
}

// The captions of the items that are not separators, with their accelerators.
std::vector<std::string> markedCaptions(std::span<const app::MenuItem> items)
{
    std::vector<std::string> captions;
    for (const app::MenuItem& item : items)
        if (!item.separator())
            captions.emplace_back(item.caption);
    return app::withAccelerators(captions);
}

void menus(Json& json, std::span<const app::Menu> menus)
{
    // Titles get their accelerators as one set, and the items of each menu as a separate one.
    std::vector<std::string> titles;
    for (const app::Menu& menu : menus)
        titles.emplace_back(menu.title);
    titles = app::withAccelerators(titles);
    json.open('[');
    for (std::size_t m = 0; m < menus.size(); ++m) {
        const app::Menu& menu = menus[m];
        json.open('{').key("name").string(menu.name).key("title").string(titles[m]).key("items").open('[');
        const std::vector<std::string> captions = markedCaptions(menu.items);
        // Counts the items that have a caption, since captions has no entry for separators. With
        // Open, a separator and Exit, the caption of Exit is captions[1] although the item's index
        // is 2.
        std::size_t named = 0;
        for (const app::MenuItem& item : menu.items) {
            json.open('{').key("name").string(item.name);
            // A separator is written with its name alone. Any other item must hold a command,
            // because it is dereferenced here without a test.
            if (!item.separator())
                json.key("caption")
                    .string(captions[named++])
                    .key("command")
                    .number(static_cast<int>(*item.command))
                    .key("checkable")
                    .boolean(item.checkable)
                    .key("checked")
                    .boolean(item.checked)
                    .key("enabled")
                    .boolean(item.enabled);
            json.close('}');
        }
        json.close(']').close('}');
    }
    json.close(']');
}

// Writes one window as an object, with its controls in the description's order and its menus last;
// a window without menus gets an empty array.
void window(Json& json, const app::WindowDescription& window)
{
    json.open('{').key("name").string(window.name).key("caption").string(window.caption);
    json.key("width").number(window.clientArea.width).key("height").number(window.clientArea.height);
    json.key("font");
    font(json, window.font);
    json.key("controls").open('[');
    for (const app::Control& control : window.controls) {
        const app::Rect& r = control.rectangle;
        json.open('{').key("name").string(control.name).key("kind").string(kindName(control.kind));
        json.key("caption").string(control.caption).key("hint").string(control.hint);
        json.key("left").number(r.left).key("top").number(r.top).key("width").number(r.width);
        json.key("height").number(r.height);
        json.key("fit").string(control.fit == app::Fit::Fixed ? "fixed"
                : control.fit == app::Fit::Line               ? "line"
                                                              : "wrapped");
        json.key("enabled").boolean(control.enabled).key("visible").boolean(control.visible);
        json.key("tabOrder").number(control.tabOrder);
        // Present only where the control has a font of its own; otherwise the window's font,
        // written above, applies.
        if (control.font) {
            json.key("font");
            font(json, *control.font);
        }
        // A control without a command gets no such key, rather than a placeholder number.
        if (control.command)
            json.key("command").number(static_cast<int>(*control.command));
        json.close('}');
    }
    json.close(']').key("menus");
    menus(json, window.menus);
    json.close('}');
}

} // namespace

// Returns a single object with the keys main and about, both holding a window of the same shape.
std::string describeWindows()
{
    Json json;
    json.open('{').key("main");
    window(json, app::mainWindow());
    json.key("about");
    window(json, app::aboutWindow());
    json.close('}');
    return json.take();
}

} // namespace web
