#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

// The general message screen. MesajGoster makes one per message, fills the members and the
// text, and shows it modally; the result is the number of the button pressed.
class TFOrmoMesaj : public QDialog {
    Q_OBJECT
public:
    explicit TFOrmoMesaj(QWidget* parent = nullptr);

    int MesajTipi = 1; // 1 error, 2 warning, 3 question, 4 error with the text focused
    int YardimKodu = 0;
    int VarsayilanButon = 1; // kind 3: the button that gets the focus
    bool Buton1Gorunur = true;
    bool Buton2Gorunur = true;
    bool Buton3Gorunur = true;
    QString YardimMetni; // the help topic found for YardimKodu

    QStackedWidget* Sayfalar;
    QWidget* SHata;
    QWidget* SUyari;
    QWidget* SDialog;
    QPlainTextEdit* HataMesaj;
    QPlainTextEdit* Uyarimesaj;
    QPlainTextEdit* OnayMesaj;
    QPushButton* BHata;
    QPushButton* BUyari;
    QPushButton* Bonay1;
    QPushButton* BOnay2;
    QPushButton* BOnay3;
    QToolButton* Sbyardim1;
    QToolButton* Sbyardim2;
    QToolButton* SbYardim;

    // Esc: only the question page's third button cancels, and only while it is shown.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* sayfaKur(const QString& name, QPlainTextEdit* memo, const QColor& background,
                      const QColor& text, const QList<QPushButton*>& buttons, QToolButton* help);
    QPlainTextEdit* memoKur(const QString& name);
    QPushButton* butonKur(const QString& name, const QString& caption, int width, int result);
    QToolButton* yardimButonuKur(const QString& name);
};
