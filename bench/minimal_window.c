/* The yardstick for the game's start-up: the least an SDL2 + SDL_ttf program does before its
 * first frame is on screen. It opens the font face it is given, draws one line and presents once.
 *   minimal_window FONT_FILE FACE_INDEX WIDTH HEIGHT
 * bench/first_frame.sh builds it and times it beside the game. */
#include <SDL.h>
#include <SDL_ttf.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (argc != 5) {
    fprintf(stderr, "usage: minimal_window FONT_FILE FACE_INDEX WIDTH HEIGHT\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    fprintf(stderr, "minimal_window: %s\n", SDL_GetError());
    return 1;
  }
  TTF_Font* font = TTF_OpenFontIndex(argv[1], 32, atol(argv[2]));
  SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, atoi(argv[3]),
                                        atoi(argv[4]), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : NULL;
  if (!font || !renderer) {
    fprintf(stderr, "minimal_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RenderSetLogicalSize(renderer, 1920, 1080);
  SDL_Color white = {255, 255, 255, 255};
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, "梦境守望", white);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, text);
  SDL_Rect where = {960 - text->w / 2, 540 - text->h / 2, text->w, text->h};
  SDL_SetRenderDrawColor(renderer, 14, 16, 24, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, NULL, &where);
  SDL_RenderPresent(renderer);
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(text);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_CloseFont(font);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
