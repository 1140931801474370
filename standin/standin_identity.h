/* What the bundled PAT stand-in says of itself in its version resource: a rehearsal
   starts a Pat98.exe only when it says this, so the real PAT is never started with a
   made-up account. The one file of the stand-in the program includes. Plain macros,
   since the stand-in's resource script includes this file too. */
#ifndef VELMORA_STANDIN_STANDIN_IDENTITY_H
#define VELMORA_STANDIN_STANDIN_IDENTITY_H

/* The bundled stand-in's file name beside Velmora.exe. Never "Pat98.exe": that is the
   real PAT's name, and PAT may be installed in Velmora's own folder. */
#define VELMORA_STANDIN_FILE_NAME "VelmoraStandIn.exe"
#define VELMORA_STANDIN_PRODUCT_NAME "Velmora PAT stand-in"
#define VELMORA_STANDIN_INTERNAL_NAME "VelmoraStandIn"
#define VELMORA_STANDIN_COMPANY_NAME "Orvane"

#endif
