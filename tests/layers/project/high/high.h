/*
 * Declares high() for its callers and pulls in no other header.
 */
#pragma once
int high();
