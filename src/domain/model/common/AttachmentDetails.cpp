/*
 * Pairs each AttachmentDetails member with the JSON key of the same name.
 */
#include "AttachmentDetails.h"

template <class IO>
void AttachmentDetails::io(IO &f)
{
    f("id", id);
    f("fileType", fileType);
    f("fileName", fileName);
    f("fileContents", fileContents);
    f("fileStatus", fileStatus);
}

TULVO_RECORD_IO(AttachmentDetails)
