#pragma once
// The company data: one row of Parametri, loaded into the application context at start and
// written back by the company data window frmParametri.
#include <QString>

class QDialog;

namespace shell {

// The five company texts in the order of their columns.
struct CompanyData {
    QString naziv, adresa, sediste, maticenBroj, danocenBroj;
};

// The longest registration or tax number: what is loaded at start, and what the window takes.
inline constexpr int kCompanyNumberLength = 13;

// The start-up load: the first Parametri row into MNAZIV .. MDANOCENBROJ (the two numbers cut
// to 13 characters); when the table holds no row, blanks (50, 50, 50, 13, 13) are taken and
// stored as its row.
void PARAMETRIGETDATA();

// Opens frmParametri as a modal dialog over the active window, filled from the context.
void PARAMETRI();

// The confirm action of an open frmParametri: refuses a blank name, writes the five boxes as
// typed (inserting the row when there is none), and only then takes them into the context and
// closes the window. A refused or failed confirm leaves the context and the window as they were.
void PARAMETRISAVE(QDialog& window);

} // namespace shell
