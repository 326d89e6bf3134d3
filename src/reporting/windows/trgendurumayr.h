#pragma once

#include <QDate>
#include <QDialog>

class QPushButton;
class QTabWidget;
class QTableView;

// "Genel Durum Ayrıntısı ...": the one list of records behind a line of the general status,
// chosen by the line's side and code when the window is shown; a line without records warns
// and the window opens empty.
class TRGendurumayr : public QDialog {
    Q_OBJECT
public:
    explicit TRGendurumayr(QWidget* parent = nullptr);

    int Taraf = 1;
    int AnaKod = 0;
    QDate Tarbas;
    QDate Tarbit;

    QTabWidget* Sayfalar;
    QTableView* Liste;
    QPushButton* BCikis;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void GenelDurumAyrintiGoster();
};
