#include "ui/Accelerators.h"

#include <optional>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace gui {

namespace {

std::optional<qsizetype> freeLetter(const QString& caption, const QSet<QChar>& used)
{
    auto isFree = [&](qsizetype i) { return caption[i].isLetterOrNumber() && !used.contains(caption[i].toLower()); };
    for (qsizetype i = 0; i < caption.size(); ++i)
        if ((i == 0 || caption[i - 1].isSpace()) && isFree(i))
            return i;
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (isFree(i))
            return i;
    return std::nullopt;
}

void applyTo(const QList<QAction*>& siblings)
{
    QList<QAction*> named;
    QStringList captions;
    for (QAction* action : siblings) {
        if (action->isSeparator())
            continue;
        named.append(action);
        captions.append(action->text());
    }
    const QStringList marked = withAccelerators(captions);
    for (qsizetype i = 0; i < named.size(); ++i)
        named[i]->setText(marked[i]);
}

} // namespace

QStringList withAccelerators(const QStringList& captions)
{
    QSet<QChar> used;
    QStringList marked;
    for (const QString& caption : captions) {
        QString escaped = caption;
        escaped.replace(u'&', QStringLiteral("&&"));
        const std::optional<qsizetype> letter = freeLetter(caption, used);
        if (!letter) {
            marked.append(escaped);
            continue;
        }
        used.insert(caption[*letter].toLower());
        // Each '&' before the chosen letter was doubled, so the position shifts by their count.
        const qsizetype position = *letter + caption.left(*letter).count(u'&');
        marked.append(escaped.insert(position, u'&'));
    }
    return marked;
}

void assignAccelerators(QMenuBar& menuBar)
{
    applyTo(menuBar.actions());
    for (QAction* title : menuBar.actions())
        if (QMenu* menu = title->menu())
            applyTo(menu->actions());
}

} // namespace gui
