// The version of the last SQL update the Java side delivered (the save row `DataBase` 0, see
// `NavicatUpdate`), published by the GL thread for the native `getUMengVersion`, which answers
// on the Java caller's thread and so must never read the database itself.
//
// `keepPublished` has the GL thread publish the stored version again on every frame after the
// save file changed (or was opened again); -1 while the save is not open or has no row 0.
//
// The copy is an atomic: `get` on any thread; everything else on the GL thread.
#pragma once

class PublishedSqlVersion {
 public:
  // The version last published; -1 before the first publication.
  static int get();
  // Reads the stored version now and publishes it.
  static void publish();
  // From now on, publishes again at every frame after the save file changed. Idempotent.
  static void keepPublished();
};
