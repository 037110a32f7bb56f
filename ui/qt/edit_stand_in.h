#pragma once

#include <QString>
#include <QWidget>

namespace ui::qt {

// Holds an edit box's place until the box first shows: Qt's line edit lays its text out as it is
// made, which loads a face and, the first time, Qt's whole list of faces, and the game's only
// edit box, the name box, stays hidden until a name is entered. A screen reader finds it as it
// finds the box: an editable text by the box's name, not showing.
class EditStandIn final : public QWidget {
public:
    EditStandIn(const QString& name, QWidget* parent);

    const QString& name() const { return name_; }

private:
    QString name_;
};

} // namespace ui::qt
