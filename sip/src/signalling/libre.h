// libre's headers, with the feature macros Debian's libre 1.1.0 was built with; they are C headers
// that trip the project's warnings, so they are taken as system headers.
#pragma once

#pragma GCC system_header

#ifndef HAVE_INET6
#define HAVE_INET6 1
#endif
#ifndef USE_OPENSSL
#define USE_OPENSSL 1
#endif
#ifndef USE_TLS
#define USE_TLS 1
#endif
#ifndef HAVE_STDBOOL_H
#define HAVE_STDBOOL_H 1
#endif
#ifndef HAVE_INTTYPES_H
#define HAVE_INTTYPES_H 1
#endif
#ifndef HAVE_PTHREAD
#define HAVE_PTHREAD 1
#endif

#ifndef DEBUG_MODULE
#define DEBUG_MODULE "tovalin"
#endif
#ifndef DEBUG_LEVEL
#define DEBUG_LEVEL 5
#endif
#include <re.h>
#include <re_dbg.h>

// libre 1.1.0 exports these without declaring them: the next hop of a dialog (its first route,
// else its remote target) as its own URI parser decoded it, and the dialog's remote target.
extern "C" const struct uri* sip_dialog_route(const struct sip_dialog* dlg);
extern "C" const char* sip_dialog_uri(const struct sip_dialog* dlg);
