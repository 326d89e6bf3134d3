#pragma once

#include <QString>
#include <QWidget>

// A child window of the analysis: Esc and its exit button close it with its frame, and its
// placement is kept under its section (the frame's inside the main window, else the window's
// own). What it shows first comes once, when it is first shown.
class AnalizPenceresi : public QWidget {
    Q_OBJECT
public:
    AnalizPenceresi(const QString& Yerlesim, QWidget* parent);
    void Kapat();
    // Whether the window's rows are still being prepared off its thread.
    virtual bool Hazirlaniyor() const { return false; }

protected:
    virtual void IlkGosterim() = 0;
    bool Gosterildi() const { return gosterildi_; }
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString yerlesim_;
    bool gosterildi_ = false;
};
