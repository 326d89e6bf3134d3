#pragma once

#include <QComboBox>
#include <QtGlobal>

namespace ormo::ui {

// A colour choice over the colour numbers the data keeps (windows_colour.h): the standard
// colours, the system colours and "Özel ...", which asks for any colour.
class ColourBox : public QComboBox {
    Q_OBJECT
public:
    explicit ColourBox(QWidget* parent = nullptr);

    quint32 value() const;
    void setValue(quint32 value);

private:
    void setCustom(quint32 value);
    void chooseCustom();

    int customIndex_ = 0;
};

} // namespace ormo::ui
