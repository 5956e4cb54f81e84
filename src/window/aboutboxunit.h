// The About box: product line, version, rights and an invitation to write to the author.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

    // Shows the box modally and returns its modal result (1 for OK).
    int ShowModal();

    QWidget *Panel1;
    QLabel *ProgramIcon, *ProductName, *Version, *Copyright, *Comments;
    QPushButton *OKButton;
};
