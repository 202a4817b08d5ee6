// The shared picture folder Abb: the transistor diagrams and those of the FET, thyristor
// and triac databases.

#include "diagramkit.h"

std::vector<diagramgen::Diagram> diagramgen::folderDiagrams()
{
    std::vector<Diagram> all = diagrams();
    for (Diagram& diagram : fetThyDiagrams())
        all.push_back(std::move(diagram));
    return all;
}
