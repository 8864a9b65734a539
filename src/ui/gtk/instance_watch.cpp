/*
 * Ties the channel's descriptor to the GLib main loop, which runs `activate` for each accepted
 * request.
 */
#include "ui/gtk/instance_watch.h"

#include <glib-unix.h>

#include "platform/instance_channel.h"

namespace {

gboolean OnRequest(gint channel, GIOCondition, gpointer activate) {
  if (AcceptActivation(channel)) (*static_cast<std::function<void()>*>(activate))();
  // A refused request also keeps the watch, so later ones are still heard.
  return G_SOURCE_CONTINUE;
}

void DeleteCallback(gpointer activate) { delete static_cast<std::function<void()>*>(activate); }

}  // namespace

unsigned WatchInstanceChannel(int channel, std::function<void()> activate) {
  if (channel < 0) return 0;
  // The source owns this copy; DeleteCallback frees it on removal.
  return g_unix_fd_add_full(G_PRIORITY_DEFAULT, channel, G_IO_IN, OnRequest,
                     new std::function<void()>(std::move(activate)), DeleteCallback);
}
