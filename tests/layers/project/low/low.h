/*
 * Declares low(), which high(), late() and the tool's main() call.
 */
#pragma once
int low();
