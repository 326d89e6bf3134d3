#pragma once

#include <QDialog>
#include <QString>

class QGroupBox;
class QPushButton;
class QTextEdit;

// The text window, one instance for the run: shows HataMetni; "Devam" closes it with -1.
class THataGoster : public QDialog {
    Q_OBJECT
public:
    explicit THataGoster(QWidget* parent = nullptr);

    QString HataMetni;
    QTextEdit* Hmesaj;
    QGroupBox* Grbutons;
    QPushButton* Bdevam;

    void reject() override; // Esc and the close box act as "Devam"

protected:
    void showEvent(QShowEvent* event) override;
};

// The shared instance; null until start-up creates it.
extern THataGoster* FHataGoster;
