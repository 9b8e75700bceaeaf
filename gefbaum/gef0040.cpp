#include "gef0040.h"

#include "gefbaum.h"

Gef0040_U::Gef0040_U(int a, int b, int c, int d) : CEinkunftBasis(a, b, c, d)
{
    for (DatenBase*& p : Gef0022_Ptr)
        p = nullptr;
    for (DatenBase*& p : Gef0024_Ptr)
        p = nullptr;
}

Gef0040_::Gef0040_(int a, int b, int c, int d) : Gef0040_U(a, b, c, d)
{
    setClassName(QStringLiteral("Gef0040_"));
    Clear(0);
}

Gef0040_::~Gef0040_()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

int Gef0040_::Clear(int) { return 0; }
int Gef0040_::Rechnung(int) { return 0; }
void Gef0040_::Set_U() {}
void Gef0040_::Get_U(int) {}
void Gef0040_::ClearAll(int mode) { DatenBase::ClearAll(mode); }
bool Gef0040_::IstGleich(DatenBase*) { return false; }
void Gef0040_::copy(DatenBase*, DatenBase*) {}
int Gef0040_::initForNaviTree() { return 0; }
int Gef0040_::postEditDB(const QString&, const int&) { return 1; }
void Gef0040_::updateEinkuenfte() {}
int Gef0040_::initVars() { return CEinkunftBasis::initVars(); }
void Gef0040_::ioUpdate(unsigned long, RS_Archive&, DatenBase*) {}
int Gef0040_::createTableEntrys(int const&, int const&) { return 0; }
int Gef0040_::createGef0024Childs(int) { return 0; }
int Gef0040_::variante() { return vari; }
Gef_* Gef0040_::wurzel() const { return nullptr; }
