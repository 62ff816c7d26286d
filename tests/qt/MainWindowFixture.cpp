// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowFixture.h"

#include "support/qt/ShownPicture.h"

#include <stdexcept>

// Gives the Qt tests a main window over a folder of test frames, and finds its controls by object
// name. It also works out which frame is on screen from the colour of the picture.
QRect rectangleOf(const app::Control& control)
{
    const app::Rect& r = control.rectangle;
    return { r.left, r.top, r.width, r.height };
}

QString qtext(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The form takes its folder from frames, so frames must be constructed first.
MainWindowFixture::MainWindowFixture()
    : form(std::make_unique<TForm1>(frames.executableDir()))
{
}

template <class Control> static Control* find(const TForm1& form, const char* name)
{
    auto* control = form.findChild<Control*>(QString::fromLatin1(name));
    // Throwing names the absent control at once, where a null pointer would crash the test later.
    if (!control)
        throw std::runtime_error(std::string("The main window has no control named ") + name);
    return control;
}

QPushButton* MainWindowFixture::button(const char* name) const
{
    return find<QPushButton>(*form, name);
}

QAction* MainWindowFixture::action(const char* name) const
{
    return find<QAction>(*form, name);
}

QLabel* MainWindowFixture::label(const char* name) const
{
    return find<QLabel>(*form, name);
}

qt::PictureArea* MainWindowFixture::picture() const
{
    return find<qt::PictureArea>(*form, "Image1");
}

int MainWindowFixture::shownFrame() const
{
    const QImage image = shownPicture(*form);
    if (image.isNull())
        return -1;
    // The centre pixel is compared with the colours of frames 0 to 68; no match gives -1, as does
    // an empty picture.
    const QColor colour = image.pixelColor(image.width() / 2, image.height() / 2);
    for (int n = 0; n <= 68; ++n)
        if (colour == QtFrameFolder::frameColour(n))
            return n;
    return -1;
}
