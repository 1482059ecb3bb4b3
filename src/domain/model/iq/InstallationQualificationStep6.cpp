#include "domain/model/iq/InstallationQualificationStep6.h"

using namespace record;

template <class IO>
void WorkInstructions::io(IO &f)
{
    f("workInstructionsTitle", workInstructionsTitle);
    f("availabilityManner", availabilityManner);
    f("documentNumber", documentNumber);
    f("revisionNumber", revisionNumber);
    f("documentName", documentName);
    // Written for the grid, but a row read back is never a predefined one.
    f("isDefault", isDefault, WriteOnly{});
    if constexpr (IO::reading) {
        isDefault = false;
        isSelected.reset();
    }
}

TULVO_RECORD_IO(WorkInstructions)

template <class IO>
void InstallationQualificationStep6::io(IO &f)
{
    ioHead(f);
    f("instructions", instructions);
    f("workInstructionRemarks", workInstructionRemarks);
    f("language", language);
}

TULVO_RECORD_IO(InstallationQualificationStep6)
