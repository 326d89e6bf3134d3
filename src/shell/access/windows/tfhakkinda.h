#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Hakkında ...": what program runs, the files it uses, the vendor and the version history.
// The caller sets the three program labels before showing it.
class TFHakkinda : public QDialog {
    Q_OBJECT

public:
    explicit TFHakkinda(QWidget* parent = nullptr);

    QLabel* LProgramadi = nullptr;
    QLabel* LAciklama = nullptr;
    QLabel* LSeri = nullptr;
    QLabel* LProgram = nullptr;
    QLabel* LGeciciDosya = nullptr;
    QLabel* LSirketDosyasi = nullptr;
    QLabel* LTuslar = nullptr;
    QLabel* LWindows = nullptr;
    QFrame* PSatici = nullptr;
    QFrame* PSurumler = nullptr;
    QPlainTextEdit* MSurumler = nullptr;
    QPushButton* BCikis = nullptr;

    // Swaps the two panels that share one place.
    void PanelDegistir();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
};
