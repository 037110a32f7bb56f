#include "ui/qt/message_boxes.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <QStyle>

#include <climits>
#include <string_view>

namespace ui::qt {

namespace {

// Texts come from outside too: a damaged high-score line is quoted in the error. This many
// characters hold every text of the game's own and enough of a damaged line to find it in the
// file, in a box of a few lines; the rest of a longer text would only hang the box's layout.
constexpr std::size_t ShownCharacters = 300;

bool startsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; // not a UTF-8 continuation byte
}

// The first `count` characters of UTF-8 `text`, or all of it when it is no longer.
std::string_view leading(std::string_view text, std::size_t count)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at)
        if (startsCharacter(text[at]) && characters++ == count)
            return text.substr(0, at);
    return text;
}

// A control character would show as nothing, or a NUL cut the text short: each shows as the
// replacement character instead, which the desktop's fonts draw, so a user sees that the text
// holds one, and the rest of the text after it. Line breaks and tabs keep their meaning.
QString withVisibleControls(QString text)
{
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control && c != u'\n' && c != u'\t')
            c = QChar(QChar::ReplacementCharacter);
    return text;
}

// The box wraps lines only between words and clips a longer word, so a long run of characters
// without a space gets an invisible break opportunity now and then.
QString withBreaksInLongWords(const QString& text)
{
    constexpr int LongestUnbroken = 32;
    const QChar ZeroWidthSpace(0x200B);
    QString broken;
    int run = 0;
    for (const QChar c : text) {
        broken += c;
        run = c.isSpace() ? 0 : run + 1;
        if (run >= LongestUnbroken && !c.isHighSurrogate()) {
            broken += ZeroWidthSpace;
            run = 0;
        }
    }
    return broken;
}

QString boxText(std::string_view text)
{
    const std::string_view shown = leading(text, ShownCharacters);
    QString boxed = withVisibleControls(QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size())));
    if (shown.size() < text.size())
        boxed += QChar(0x2026); // an ellipsis
    return withBreaksInLongWords(boxed);
}

// The first and last of `lines`, `kept` in all, with an ellipsis line between where any are left
// out: the start of a text and its end say most of what it is about.
QString keptLines(const QStringList& lines, qsizetype kept)
{
    if (kept >= lines.size())
        return lines.join(u'\n');
    const qsizetype head = (kept + 1) / 2;
    return (lines.mid(0, head) + QStringList{QString(QChar(0x2026))} + lines.mid(lines.size() - (kept - head)))
        .join(u'\n');
}

int availableHeight(const QMessageBox& box, const QWidget* parent)
{
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const int frame = box.style()->pixelMetric(QStyle::PM_TitleBarHeight) * 2;
    return screen ? screen->availableGeometry().height() - frame : INT_MAX;
}

// A text of many line breaks would make the box taller than the screen and put its OK button out
// of reach: it keeps as many of its lines as the screen's available height holds.
void setFittingText(QMessageBox& box, const QWidget* parent, const QString& text)
{
    box.setText(text);
    const int available = availableHeight(box, parent);
    if (box.sizeHint().height() <= available)
        return;
    const QStringList lines = text.split(u'\n');
    qsizetype fits = 1;
    qsizetype tooMany = lines.size();
    while (tooMany - fits > 1) {
        const qsizetype tried = (fits + tooMany) / 2;
        box.setText(keptLines(lines, tried));
        (box.sizeHint().height() <= available ? fits : tooMany) = tried;
    }
    box.setText(keptLines(lines, fits));
}

void showBox(QWidget* parent, QMessageBox::Icon icon, std::string_view text)
{
    QMessageBox box(icon, QGuiApplication::applicationDisplayName(), QString(), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    setFittingText(box, parent, boxText(text));
    box.exec();
}

} // namespace

void showErrorBox(QWidget* parent, const std::string& text) { showBox(parent, QMessageBox::Critical, text); }

void showMessageBox(QWidget* parent, const std::string& text) { showBox(parent, QMessageBox::NoIcon, text); }

} // namespace ui::qt
