// A library that exports initRes but neither readList nor getLekalo: not a plug-in of ours.
#include <QtGlobal>

#include <cstdlib>

extern "C" Q_DECL_EXPORT void initRes()
{
    std::abort();   // the program must not run code of a library it does not use
}
