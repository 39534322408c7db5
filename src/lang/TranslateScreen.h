#pragma once

class Screen;

// Replaces the screen's captions, tooltips and tags with the texts the current language
// file holds for it; a text the file lacks leaves what the control shows.
void TranslateScreen(Screen* screen);
