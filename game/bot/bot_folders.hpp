#pragma once
// The folders the bot's players keep their save files in while they play: one per player, in
// memory when the machine has it (the bot saves at every map point and nothing of it needs to
// outlive the run), named after the process and the player so that the folders a killed process
// left behind can be told from those of one still playing.
#include <sys/types.h>

#include <filesystem>

namespace dw {

// /dev/shm when the machine has it, else the temporary folder.
std::filesystem::path BotFoldersRoot();

// The folder of the player `player` of the process `owner` under `root`:
// "dreamward-autoplay-OWNER-PLAYER".
std::filesystem::path BotFolder(const std::filesystem::path& root, pid_t owner, unsigned player);

// Removes the players' folders under `root` whose process no longer runs. Only folders named as
// BotFolder names them are looked at: anything else under `root` stays, and so do links.
void RemoveLeftBotFolders(const std::filesystem::path& root);

}  // namespace dw
